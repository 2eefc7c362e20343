/*
 * Builds the menu and the scene of a round out of code. The round's scene gets a score holder, a
 * manager and a canvas with two seats, and both seats are laid out by the same function in red's
 * coordinates, with blue's turned to face the other way. The builders fill in the manager's
 * references to buttons, hands, animators and labels, which its countdown then drives. Red's seat
 * has to be built first, because its count label is the one that blue's bubble copies.
 */
#include "games/rockpaperscissors/game.h"
#include "games/rockpaperscissors/menus.h"
#include "games/rockpaperscissors/round.h"

namespace vantorel::rockpaperscissors {
namespace {

// Places are red's, at the bottom of the screen; blue's are the same turned half a turn.
constexpr Vec2 kMatAt{0, -525};
constexpr Vec2 kMatSize{1040, 790};
// Three buttons of width 260 at this pitch span 920, which leaves 60 free at either side of the
// mat.
constexpr float kButtonPitch = 330;
constexpr float kButtonY = -655;
constexpr Vec2 kButtonSize{260, 270};
constexpr Vec2 kButtonHandSize{150, 190};
constexpr Vec2 kHandAt{0, -305};
// At this height the hand ends just above the buttons and reaches a little over the far edge of
// the mat.
constexpr Vec2 kHandSize{330, 419};
constexpr Vec2 kCountAt{-375, -330};
constexpr Vec2 kScoreAt{375, -330};
constexpr Vec2 kExitAt{-455, 0};

// Both the length of a swing and the time per count, so that the fist comes down once for each
// number.
constexpr double kBeat = 0.5;

// How the hands move, in pixels, shares of their size and degrees.
constexpr float kSwingPull = 46;
constexpr float kSwingGrow = 0.1f;
constexpr float kSwingTilt = 7;
constexpr double kForwardSeconds = 0.35;
constexpr float kForwardReach = 150;
constexpr float kForwardGrow = 0.15f;
constexpr double kShrinkSeconds = 0.4;
constexpr float kShrinkBack = 40;
constexpr float kShrink = 0.3f;
constexpr float kShrinkFade = 0.45f;
constexpr double kStopSeconds = 0.6;
constexpr float kWobble = 9;
constexpr double kSplashSeconds = 0.9;

/// Shows the count on a disc before a side. The disc springs up at each number and is gone while
/// there is none.
class CountBubble : public Component {
public:
    CountBubble(Label& count, Label& shown) : count_(count), shown_(shown) {}

    // The count starts empty, just like last_, so the first late frame sees no change and would
    // leave an empty disc showing.
    void onStart() override { shown_->object().parent()->setActive(false); }
    void onLateFrame() override {
        // Acting only on a change lets the spring play out; otherwise it would start again every
        // frame.
        if (count_->text == last_) return;
        last_ = shown_->text = count_->text;
        Object& disc = *shown_->object().parent();
        disc.setActive(!count_->text.empty());
        disc.setScale(kCountPop);
        // The spring takes 0.2 seconds, well within the half second until the next number.
        scaleTo(disc, 1, kCountPopSeconds).ease(ease::outBack);
    }

private:
    static constexpr float kCountPop = 0.6f;
    static constexpr double kCountPopSeconds = 0.2;

    Ref<Label> count_;
    Ref<Label> shown_;
    std::string last_;
};

/// Says which round this is, or that the next point wins. Once the match is decided there is no
/// round left to name, and nothing is said behind the result.
class RoundCaption : public Component {
public:
    void onStart() override { score_ = scene().findTagged(kScoreTag)->get<ScoreRound_RPC>(); }
    void onLateFrame() override {
        const int round = score_->Current_Round;
        // In round 7 a score of 4 to 2 blanks the caption, while 3 to 3 reads "Sudden death". The
        // points alone are not enough, since a lead during the first six rounds decides nothing.
        const bool decided =
            score_->ended() || (round > kRounds && score_->P1score() != score_->P2score());
        object().get<Label>().text = decided ? ""
                                     : round > kRounds
                                         ? "Sudden death"
                                         : fmt::format("Round {} of {}", round, kRounds);
    }

private:
    Ref<ScoreRound_RPC> score_;
};

void buildMenu(Scene& scene) {
    scene.add<MainMenu_RPC>();
    kit::modeMenu(kGame, {.howToPlay = "Pick a hand before the count ends.",
                          .twoPlayers = MainMenu_RPC::Button_Playermode,
                          .computer = MainMenu_RPC::Button_Computermode,
                          .back = MainMenu_RPC::BactoGameSelection});
}

/// The points, the exit and the two result panels, which outlast the round that makes them.
void addScoreHolder() {
    // Every round builds a holder, but from the second round on the new one removes itself in
    // onCreate and the first carries on with its points.
    Object& holder = addCanvas("Score", {.order = kit::kCountdownOrder});
    holder.tag = kScoreTag;
    holder.add<AudioSource>();
    // The panels are made inside the holder so that they are kept across loads along with it.
    const auto panel = [&holder](Side side) -> Object& {
        return kit::resultPanel({.text = side == Side::Red ? "RED WIN" : "BLUE WIN",
                                 .colour = colourOf(side),
                                 .sound = &sounds::kWin,
                                 .within = &holder})
            .panel;
    };
    auto& score =
        holder.add<ScoreRound_RPC>({.Red_Score = kit::scoreBadge(holder, Side::Red, kScoreAt),
                                    .Blue_Score = kit::scoreBadge(holder, Side::Blue, -kScoreAt),
                                    .redPanel = panel(Side::Red),
                                    .bluePanel = panel(Side::Blue)});
    // The button is bound to the holder it belongs to, so the pair that survives the loads still
    // works together.
    kit::exitButton(holder, kExitAt, score.handler(&ScoreRound_RPC::Exit_Button));
}

/// The hand's pose, as an offset from its place, a scale, a tilt and an opacity.
struct Pose {
    // The defaults are the hand at rest, so a state names only what it changes.
    Vec2 offset{};
    float scale = 1;
    float angle = 0;
    float opacity = 1;
};

Animator& animateHand(Object& hand, std::string swingTrigger) {
    // The resting place is copied once, before anything moves the hand, and offsets are added to
    // that copy, so they never pile up. Each call sets all four properties, which clears whatever
    // the previous state left behind, such as the tilt of a swing cut short.
    const auto pose = [&hand, rest = hand.localPosition()](const Pose& pose) {
        hand.setLocalPosition(rest + pose.offset);
        hand.setScale(pose.scale);
        hand.setLocalAngle(pose.angle);
        hand.opacity = pose.opacity;
    };
    // Raised and brought down again on every count, as a fist is shaken.
    const auto swing = [pose](float t) {
        // The lift is 0 at both ends of the beat and 1 in the middle, so the loop closes without a
        // jump. Halfway through, the hand is 46 back, a tenth larger and tilted by 7 degrees.
        const float lift = std::sin(kPi * t);
        pose({.offset = {0, -kSwingPull * lift},
              .scale = 1 + kSwingGrow * lift,
              .angle = kSwingTilt * lift});
    };
    const auto forward = [pose](float t) {
        // This easing overshoots, so the hand lunges past 150 and settles back. Blue's seat is
        // turned, so the same positive offset moves either hand towards the other.
        const float way = ease::outBack(t);
        pose({.offset = {0, kForwardReach * way}, .scale = 1 + kForwardGrow * way});
    };
    const auto shrink = [pose](float t) {
        // The loser ends 40 back, at 0.7 of its size and 0.55 opacity.
        const float way = ease::outQuad(t);
        pose({.offset = {0, -kShrinkBack * way},
              .scale = 1 - kShrink * way,
              .opacity = 1 - kShrinkFade * way});
    };
    const auto stop = [pose](float t) {
        // Three full wobbles that die away: the first peak, at a twelfth of the time, is about 8
        // degrees instead of 9, and the last moment is upright.
        pose({.angle = kWobble * std::sin(6 * kPi * t) * (1 - t)});
    };
    // No rule leads back to Idle. The hands need none, since the next round builds new ones.
    return hand.add<Animator>()
        .state({.name = "Idle", .pose = [pose](float) { pose({}); }})
        .state({.name = "Swing", .seconds = kBeat, .loops = true, .pose = swing})
        .state({.name = "Forward", .seconds = kForwardSeconds, .pose = forward})
        .state({.name = "Shrink", .seconds = kShrinkSeconds, .pose = shrink})
        .state({.name = "Stop", .seconds = kStopSeconds, .pose = stop})
        .rule({.to = "Swing", .trigger = std::move(swingTrigger)})
        .rule({.to = "Forward", .trigger = "Forward"})
        .rule({.to = "Shrink", .trigger = "Shrink"})
        .rule({.to = "Stop", .trigger = "Stop"});
}

/// A burst of stars and a flash between the two hands.
Animator& addSplash(Object& canvas) {
    Object& splash = canvas.child({.name = "Splash", .size = {420, 420}, .order = 2});
    // The flash starts at no size, so nothing shows between the hands until there is a tie.
    Object& flash = splash.child({.size = splash.size(), .scale = {0, 0}});
    flash.add<Sprite>({.picture = "rockpaperscissors/splash"});
    auto& stars = splash.add<Particles>({.picture = "shell/star",
                                         .colours = {kSun, kCream, kRed, kBlue},
                                         .burst = 26,
                                         .seconds = 0.9f,
                                         .speed = 1300,
                                         .size = 54,
                                         .growth = 0.4f,
                                         .spin = 360,
                                         .drag = 3,
                                         .playOnEnable = false});
    // The stars are set off on entering the state, as they do not play when enabled. The state
    // wants a list of tweens, and there are none to give.
    const auto burst = [&stars] {
        stars.play();
        return std::vector<Tween>{};
    };
    const auto grow = [&flash](float t) {
        // The flash reaches full size in the first third, 0.3 seconds, then keeps turning slowly
        // while it fades, slowly at first and faster towards the end.
        flash.setScale(ease::outBack(std::min(t * 3, 1.0f)));
        flash.opacity = 1 - ease::inQuad(t);
        flash.setLocalAngle(20 * t);
    };
    return splash.add<Animator>()
        .state({.name = "Idle", .pose = [&flash](float) { flash.setScale(0); }})
        .state({.name = "Splash", .seconds = kSplashSeconds, .enter = burst, .pose = grow})
        .rule({.to = "Splash", .trigger = "Splash"});
}

/// A button of a side's: its look, its hand on child 0 and its out marker on child 1.
Button& addButton(Object& seat, Side side, Choice choice, Action press, const RoundTable& table) {
    // The place indexes both arrays below, which therefore keep the order of kChoices. The choice
    // must be a real one, as kNoChoice would give -1.
    const int place = indexOf(choice);
    constexpr std::array kNames{"rock", "paper", "scissors"};
    const std::array<const std::string*, 3> hands{&table.Rock, &table.Paper, &table.Scissor};
    // Places 0, 1 and 2 land at -330, 0 and 330.
    Object& body =
        seat.child({.name = fmt::format("{} {}", side == Side::Red ? "Red" : "Blue", kNames[place]),
                    .at = {kButtonPitch * static_cast<float>(place - 1), kButtonY},
                    .size = kButtonSize});
    body.add<Sprite>({.picture = table.defaultButtonSprite});
    // The hand has to be added before the out marker: setOutMarkers switches child 1 and relies on
    // this order.
    body.child({.at = {0, 6}, .size = kButtonHandSize})
        .add<Sprite>({.picture = painted(*hands[place], colourOf(side))});
    // Hidden until the round is decided, and 12 smaller than the button on each side so that the
    // button's rim stays visible.
    Object& out = body.child({.name = "Out", .size = kButtonSize - 24.0f, .active = false});
    out.add<Shape>({.colour = kInk.withAlpha(0.45f), .radius = 48});
    out.child({.size = {150, 150}}).add<Sprite>({.picture = "rockpaperscissors/out"});
    return kit::makePressable(body, std::move(press));
}

/// Everything on one side of the table: its mat, buttons, hand and count.
void addSeat(Object& canvas, GameManager_RPC& round, Side side) {
    const bool red = side == Side::Red;
    Object& seat = canvas.child({.name = red ? "Red seat" : "Blue seat", .angle = facing(side)});
    seat.child({.at = kMatAt, .size = kMatSize})
        .add<Shape>({.colour = colourOf(side).lighter(0.62f),
                     .radius = 72,
                     .outline = kit::kOutline,
                     .shadow = {0, -12}});

    using Press = void (GameManager_RPC::*)();
    // In the order of kChoices, since the loop below pairs them by place.
    const std::array<Press, 3> presses =
        red ? std::array<Press, 3>{&GameManager_RPC::Player1InputRock,
                                   &GameManager_RPC::Player1InputPaper,
                                   &GameManager_RPC::Player1InputScissor}
            : std::array<Press, 3>{&GameManager_RPC::Player2InputRock,
                                   &GameManager_RPC::Player2InputPaper,
                                   &GameManager_RPC::Player2InputScissors};
    for (int place = 0; place < 3; ++place) {
        // Red fills 0 to 2 and blue 3 to 5, the layout that buttonOf counts on.
        round.PlayerButtons[(red ? 0 : 3) + place] =
            addButton(seat, side, kChoices[place], round.handler(presses[place]), round);
    }

    Object& hand = seat.child({.name = "Hand", .at = kHandAt, .size = kHandSize, .order = 1});
    // Both hands start as rock, which is why Play has no need to change red's picture for that
    // choice.
    hand.add<Sprite>({.picture = painted(round.Rock, colourOf(side))});
    (red ? round.Redhand : round.Bluehand) = hand;
    (red ? round.Red_Anim : round.Blue_Anim) = animateHand(hand, red ? "HandSwingg" : "HandSwing");

    // The count and the caption are read, so the computer's face the person too.
    const float turn = kit::readingAngle(side) - facing(side);
    // The extra turn undoes the seat's own where the two angles differ; in that case the number
    // reads upright for the one person playing.
    Object& count = seat.child({.name = "Count", .at = kCountAt, .angle = turn});
    Object& disc = count.child({.size = {170, 170}});
    disc.add<Shape>(
        {.colour = kSun, .radius = kRound, .outline = kit::kOutline, .shadow = {0, -8}});
    disc.child({.at = {-30, 44}, .size = {44, 22}, .angle = 30})
        .add<Shape>({.colour = kWhite.withAlpha(0.6f), .radius = kRound});
    Label& number = kit::text(disc, "", {.at = {0, 4}, .size = 110});
    // The manager writes to a single label, red's. Blue's bubble gets that label as its source and
    // its own as the copy, so this reference must be set before blue's seat is built.
    if (red) round.Timertext = number;
    // The bubble sits on the outer object, which stays active while the disc beneath it is
    // switched on and off.
    count.add<CountBubble>(*round.Timertext, number);
    // The offset is turned along with the text, so the caption keeps to the same side of the disc
    // as the reader sees it. Unturned it lies at {-375, -460}, and after half a turn at {-375,
    // -200}.
    const Vec2 captionAt = kCountAt - rotated(Vec2{0, 130}, turn);
    // The round is the same for both; the one person reads it once.
    if (kit::personAt(side)) {
        kit::text(seat, "", {.at = captionAt, .size = 38, .width = 300, .angle = turn})
            .object()
            .add<RoundCaption>();
    }
}

void buildRound(Scene& scene) {
    // The mode was set by the menu and is still readable here, because it is static and the menu's
    // object is not needed for it.
    kit::seat({.blue = !MainMenu_RPC::AI_mode});
    kit::backdrop(kGame.colour);
    addScoreHolder();
    // The fields not named keep their defaults, among them the 5 counts and the 3 seconds before
    // the first swing.
    auto& round = scene.add<GameManager_RPC>(
        {.countwaitime = static_cast<float>(kBeat),
         .defaultButtonSprite = painted("rockpaperscissors/plate", kCream),
         ._RedSelectedSprite = painted("rockpaperscissors/plate", kRed),
         ._BlueSelectedSprite = painted("rockpaperscissors/plate", kBlue),
         .Rock = "rockpaperscissors/rock",
         .Paper = "rockpaperscissors/paper",
         .Scissor = "rockpaperscissors/scissors"});
    round.audioSource = round.object().add<AudioSource>();
    Object& canvas = addCanvas("Table");
    // Red goes first, as blue's count is read from red's label.
    addSeat(canvas, round, Side::Red);
    addSeat(canvas, round, Side::Blue);
    round.Splash = addSplash(canvas);
}

} // namespace

void defineScenes(Scene& scene) {
    scene.define(kGame.firstScene, buildMenu);
    // Each load of this scene runs buildRound again, so a round starts with fresh buttons, hands
    // and choices, and only the holder carries over.
    scene.define(kPlayScene, buildRound);
}

} // namespace vantorel::rockpaperscissors
