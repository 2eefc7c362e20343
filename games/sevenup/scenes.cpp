#include "games/common/dice.h"
#include "games/sevenup/game.h"
#include "games/sevenup/match.h"
#include "games/sevenup/menus.h"
#include "games/sevenup/score.h"
#include "games/sevenup/sounds.h"

namespace vantorel::sevenup {
namespace {

// A seat is laid out as red sees it, from the middle of the screen down to red's edge; blue's is
// the same, turned round.
constexpr float kButtonRowY = -640;
constexpr float kButtonPitch = 350;
constexpr Vec2 kButtonSize{320, 248};
constexpr float kInfoRowY = -428;
constexpr Vec2 kStopwatchSize{170, 187};

constexpr Vec2 kTraySize{940, 560};
constexpr float kRimWidth = 26;
constexpr float kDiePitch = 260;
constexpr float kDieSize = 210;
/// Where the total of the dice shows, to the right of the dice as each side sees them.
constexpr float kSumX = 340;
constexpr Colour kWood = rgb(0xD9A066);
constexpr Colour kFelt = rgb(0x2E9E6A);

constexpr double kPopSeconds = 0.9;
constexpr float kPopRise = 150;

struct Option {
    const char* name;
    const char* picture;
    const char* caption;
};

/// In the order of `kBets`.
constexpr std::array<Option, kOptions> kOptionLooks{{{"seven", "sevenup/seven", "+5"},
                                                     {"up", "sevenup/up", "8 to 12"},
                                                     {"down", "sevenup/down", "2 to 6"}}};

BetPictures picturesIn(Colour colour) {
    BetPictures pictures;
    std::ranges::transform(kOptionLooks, pictures.begin(),
                           [colour](const Option& look) { return painted(look.picture, colour); });
    return pictures;
}

/// Shades a bet's button while it cannot be used: while the dice roll, and always for the
/// computer.
class DimWhenClosed : public Component {
public:
    void onLateFrame() override {
        object().get<Sprite>().colour = object().get<Button>().interactable ? kWhite : kShade;
    }

private:
    static constexpr Colour kShade = rgb(0xCFCBDD);
};

/// Keeps its label's text the same as another's, for a copy that faces the other side.
class SameText : public Component {
public:
    explicit SameText(Label& source) : source_(source) {}

    void onLateFrame() override {
        if (source_) object().get<Label>().text = source_->text;
    }

private:
    Ref<Label> source_;
};

/// Shows the total of the dice once both have landed, on a plate that faces each side.
class SumReadout : public Component {
public:
    SumReadout(std::array<Ref<Dice>, 2> dice, std::array<Ref<Object>, 2> plates)
        : dice_(std::move(dice)), plates_(std::move(plates)) {}

    void onLateFrame() override {
        const std::optional<int> first = dice_[0]->landedFace();
        const std::optional<int> second = dice_[1]->landedFace();
        for (const Ref<Object>& plate : plates_) {
            const bool shown = first && second;
            if (shown && !plate->activeSelf()) {
                plate->setScale(kPopFrom);
                scaleTo(*plate, 1, kPopInSeconds).ease(ease::outBack);
            }
            plate->setActive(shown);
            if (shown) plate->childAt(0).get<Label>().text = std::to_string(*first + *second);
        }
    }

private:
    static constexpr float kPopFrom = 0.5f;
    static constexpr double kPopInSeconds = 0.25;

    std::array<Ref<Dice>, 2> dice_;
    std::array<Ref<Object>, 2> plates_;
};

void buildMenu(Scene& scene) {
    scene.add<GameFlow_7up>();
    kit::modeMenu(kGame, {.howToPlay = "Bet on the two dice: seven, up or down.",
                          .twoPlayers = GameFlow_7up::Button_Playermode,
                          .computer = GameFlow_7up::Button_Computermode,
                          .back = GameFlow_7up::BactoGameSelection});
}

/// Over the backdrop's dots, and behind everything else.
constexpr int kHalvesOrder = -9;

/// Each half of the table in its side's colour, out to the edges of the window.
void addHalves() {
    Object& ground = addCanvas("Halves", {.order = kHalvesOrder, .overBars = true});
    for (const Side side : {Side::Red, Side::Blue}) {
        ground
            .child({.size = screen().size() * Screen::kWidestWindow,
                    .angle = facing(side),
                    .pivot = {0.5f, 1}})
            .add<Shape>({.colour = groundOf(side)});
    }
    kit::dots(ground);
}

/// How much a side's readable things turn within its seat, which faces it already: not at all
/// where a person sits, and half a turn to face the person across the table where nobody does.
float turnWithinSeat(Side side) { return kit::readingAngle(side) - facing(side); }

Button& addBetButton(Object& seat, Side side, int option, GameManager_7up& match) {
    const Option& look = kOptionLooks[static_cast<std::size_t>(option)];
    // Its arrow and its words are read, so the computer's buttons face the person too.
    Object& body =
        seat.child({.name = fmt::format("{} {}", side == Side::Red ? "Red" : "Blue", look.name),
                    .at = {kButtonPitch * static_cast<float>(option - 1), kButtonRowY},
                    .size = kButtonSize,
                    .angle = turnWithinSeat(side)});
    body.add<Sprite>({.picture = match.defaultAnswerSprite[static_cast<std::size_t>(option)]});
    body.child({.name = "Miss", .size = kButtonSize, .order = 1, .active = false})
        .add<Sprite>({.picture = "sevenup/miss"});
    kit::text(body, look.caption, {.at = {0, -76}, .size = 44, .width = 260});
    body.add<DimWhenClosed>();
    return kit::makePressable(body, match.handler(&GameManager_7up::placeBet, side, option));
}

/// What a side reads from its seat.
struct Seat {
    Label& points;
    Label& clock;
    Label& round;
    Ref<Object> sum;
};

/// A side's buttons, its clock, the round, its points, and the total of the dice.
Seat addSeat(Object& canvas, Side side, GameManager_7up& match) {
    Object& seat =
        canvas.child({.name = side == Side::Red ? "Red seat" : "Blue seat", .angle = facing(side)});
    const int first = side == Side::Red ? 0 : kOptions;
    for (int option = 0; option < kOptions; ++option)
        match.PlayerButtons[static_cast<std::size_t>(first + option)] =
            addBetButton(seat, side, option, match);

    const float turn = turnWithinSeat(side);
    Object& stopwatch = seat.child(
        {.name = "Clock", .at = {-392, kInfoRowY}, .size = kStopwatchSize, .angle = turn});
    stopwatch.add<Sprite>({.picture = "sevenup/stopwatch"});

    Object& sum = seat.child(
        {.name = "Sum", .at = {kSumX, 0}, .size = {150, 120}, .angle = turn, .active = false});
    sum.add<Shape>({.colour = kCream, .radius = 40, .outline = 6, .shadow = {0, -8}});
    kit::text(sum, "", {.at = {0, 8}, .size = 72, .width = 120});
    kit::underline(sum, {0, 8}, 72);

    Label& points = kit::scoreBadge(seat, side, {392, kInfoRowY});
    // The seat is turned already.
    points.object().parent()->setLocalAngle(turn);
    // The round is the same for both; the one person reads it once.
    Label& round =
        kit::text(seat, "", {.at = {0, kInfoRowY}, .size = 52, .width = 420, .angle = turn});
    round.object().setActive(kit::personAt(side));
    return {points, kit::text(stopwatch, "", {.at = {0, -14}, .size = 80, .width = 110}), round,
            sum};
}

Object& addDie(Object& tray, float x) {
    Object& spot = tray.child({.at = {x, 0}});
    spot.child({.at = {0, -96}, .size = {180, 34}}).add<Sprite>({.picture = "shell/shadow"});
    Object& die = spot.child({.name = "Die", .size = Vec2{kDieSize}});
    animateDie(die, die.child({.size = Vec2{kDieSize}}).add<Sprite>({.picture = kUnrolledDie}));
    die.add<Dice>();
    return die;
}

void addTray(Object& canvas, GameManager_7up& match) {
    Object& tray = canvas.child({.name = "Tray", .size = kTraySize});
    tray.add<Shape>({.colour = kWood,
                     .radius = 90,
                     .outline = kit::kOutline,
                     .shadow = {0, -16},
                     .shadowColour = kInk.withAlpha(0.3f)});
    tray.child({.at = {0, 10}, .size = {kTraySize.x - 120, 12}})
        .add<Shape>({.colour = kWhite.withAlpha(0.35f), .radius = kRound});
    Object& felt = tray.child({.size = kTraySize - 2 * kRimWidth});
    felt.add<Shape>({.colour = kFelt, .radius = 90 - kRimWidth, .outline = 6});
    felt.child({.size = felt.size() - 60.0f})
        .add<Shape>({.colour = kFelt.lighter(0.08f), .radius = 50});
    match.Dice1 = addDie(felt, -kDiePitch / 2);
    match.Dice2 = addDie(felt, kDiePitch / 2);
}

/// Rises from a score badge towards the dice, and fades.
void buildPointsPop(Object& pop) {
    // Towards the dice, however the badge is turned.
    const Object& badge = *pop.parent();
    const float rise = badge.up().y * badge.position().y > 0 ? -1.0f : 1.0f;
    const float from = 40 * rise;
    pop.setLocalPosition(Vec2{0, from});
    pop.setSize({200, 90});
    pop.add<Label>({.size = 72, .colour = kSun, .outline = 8});
    moveLocalYTo(pop, from + kPopRise * rise, kPopSeconds).ease(ease::outCubic);
    fadeTo(pop, 0, kPopSeconds).ease(ease::inQuad);
    destroy(pop, kPopSeconds);
}

void buildMatch(Scene& scene) {
    kit::seat({.blue = !GameFlow_7up::IsComputerModeOn});
    kit::backdrop(groundOf(Side::Red));
    auto& match = scene.add<GameManager_7up>({.defaultAnswerSprite = picturesIn(kCream),
                                              .SelectedAnswerSprite = picturesIn(kRed),
                                              .SelectedBlueAnswerSprite = picturesIn(kBlue),
                                              .rollSound = &kRollSound,
                                              .betSound = &kBetSound,
                                              .tickSound = &kTickSound});
    match.audioSource = match.object().add<AudioSource>();

    Object& board = scene.create({.name = "Score board", .tag = "Score"});
    const kit::ResultPanel win = kit::resultPanel({.showsBoard = true, .sound = &sounds::kWin});
    auto& score = board.add<Score_7up>({.WinningText = win.text,
                                        .WinningCard = win.card,
                                        .winPanel = win.panel,
                                        .drawPanel = kit::resultPanel({.text = "MATCH DRAW",
                                                                       .celebrates = false,
                                                                       .showsBoard = true,
                                                                       .sound = &sounds::kDraw})
                                                         .panel,
                                        .pointsPop = buildPointsPop,
                                        .audioSource = board.add<AudioSource>()});

    addHalves();
    Object& canvas = addCanvas();
    addTray(canvas, match);
    const Seat red = addSeat(canvas, Side::Red, match);
    const Seat blue = addSeat(canvas, Side::Blue, match);
    score.Red_Score = red.points;
    score.Blue_Score = blue.points;
    score.roundTexts = {red.round, blue.round};
    match.Timertext = red.clock;
    blue.clock.object().add<SameText>(red.clock);
    canvas.add<SumReadout>(
        std::array{Ref<Dice>(match.Dice1->get<Dice>()), Ref<Dice>(match.Dice2->get<Dice>())},
        std::array{red.sum, blue.sum});
    kit::exitButton(canvas, {-468, 888}, inOrder(Score_7up::Exit_Button, BackToHome::Home));
    kit::countdown();
}

} // namespace

void defineScenes(Scene& scene) {
    scene.define(kGame.firstScene, buildMenu);
    scene.define(kPlayScene, buildMatch);
}

} // namespace vantorel::sevenup
