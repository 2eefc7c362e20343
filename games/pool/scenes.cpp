#include "games/common/ball_shadow.h"
#include "games/pool/cue_look.h"
#include "games/pool/match.h"
#include "games/pool/menus.h"
#include "games/pool/quality.h"
#include "games/pool/sounds.h"
#include "games/pool/zoom.h"

namespace vantorel::pool {
namespace {

/// A fingertip is larger than the cue ball.
constexpr float kTouchRadius = 0.55f;
/// The middle of the strips above and below the table, on the screen.
constexpr float kStripY = 890;
/// Over the end rails, where a banner hides no ball from someone who is already aiming.
constexpr float kBannerY = 770;

void buildModeMenu(Scene& /*scene*/) {
    kit::modeMenu(kGame, {.howToPlay = "Pull back the white. Pot yours, then the 8.",
                          .twoPlayers = Pool_MenuManger::NormalMode,
                          .computer = Pool_MenuManger::AINext,
                          .back = Pool_MenuManger::GotoMenu});
}

void buildLevelScreen(Scene& scene) {
    auto& menu = scene.add<Pool_Menu1Manager>();
    menu.slider = kit::levelScreen({.play = menu.handler(&Pool_Menu1Manager::AiMode),
                                    .back = Pool_Menu1Manager::Back})
                      .slider;
}

/// Its picture fans out from just in front of the cue ball.
Template hitEffect(const char* picture) {
    return [picture](Object& effect) {
        effect.order = kCueOrder;
        effect.setSize({1.8f, 1.8f});
        effect.add<Sprite>({.picture = picture});
        effect.add<Pool_Effect>();
    };
}

void buildShadow(Object& shadow) {
    shadow.order = kShadowOrder;
    shadow.setSize(Vec2{2 * kBallRadius / kBallScale});
    shadow.add<Shape>({.colour = kInk.withAlpha(0.28f), .radius = kRound});
}

/// The table, the balls on it and the cue.
Pool_Snooker2D& addTableAndCue(Scene& scene) {
    auto& cue = scene.add<Pool_Snooker2D>({.balls = addBalls(scene), .Pockets = addTable(scene)});
    for (const Ref<Object>& ball : cue.balls) {
        const BallColor color = ball->get<Pool_Ball>().color;
        if (color == BallColor::White) cue.whiteBall = ball;
        if (color == BallColor::Black) cue.blackBall = ball;
        if (color == BallColor::Red) cue.RedBalls.push_back(ball);
    }
    scene.add<Pool_BallShadow>(
        {.balls = cue.balls, .shadowPrefab = buildShadow, .shadowOffset = {0.03f, -0.06f, 0}});

    auto& cueBall = cue.whiteBall->get<Pool_Ball>();
    cueBall.snooker = cue;
    cueBall.hitEffect = {hitEffect("pool/streaks"), hitEffect("pool/sparks")};
    Object& touchArea = cue.whiteBall->child({.name = "TouchArea"});
    touchArea.add<Collider>(
        {.form = Form::circle(kTouchRadius / kBallScale), .trigger = true, .touchable = true});
    touchArea.add<Pool_GetTouchPos>(cue);
    dressCue(scene, cue);
    return cue;
}

Slider& addPowerGauge(Object& hud, float fullPower) {
    Object& gauge = hud.child({.name = "Power", .at = {502, 0}, .size = {760, 48}, .angle = 90});
    gauge.add<Shape>({.colour = kNight, .radius = kRound, .outline = 6});
    Object& fill = gauge.child({.size = Vec2{30}});
    fill.add<Shape>({.colour = kSun, .radius = kRound});
    for (const float x : {-178.0f, 0.0f, 178.0f}) {
        gauge.child({.at = {x, 0}, .size = {5, 36}}).add<Shape>({.colour = kInk});
    }
    gauge.child({.at = {-404, 0}, .size = {88, 66}, .angle = -90})
        .add<Sprite>({.picture = "pool/power"});
    auto& slider = gauge.add<Slider>({.max = fullPower, .inset = 24, .fill = fill});
    slider.interactable = false;
    return slider;
}

/// Blue breaks, so here it is blue that sits at the bottom. What is red's faces the top, unless red
/// is the computer.
Object& addSeat(Object& hud, Side side, float reach) {
    const bool turned = side == Side::Red && !Pool_PoolStaticClass::poolAiMode;
    return hud.child({.at = {0, -reach * endOf(side)}, .angle = turned ? 180.0f : 0.0f});
}

/// A side's ball, its name, and how many of its group are down.
Label& addScore(Object& hud, Side side) {
    const bool red = side == Side::Red;
    const char* name =
        Pool_PoolStaticClass::poolAiMode ? (red ? "Computer" : "You") : (red ? "Red" : "Blue");
    Object& plate = addSeat(hud, side, kStripY).child({.name = "Score", .size = {580, 104}});
    plate.add<Shape>({.colour = kWhite, .radius = kRound, .outline = kit::kOutline});
    plate.child({.at = {-236, 0}, .size = {74, 74}})
        .add<Sprite>({.picture = pictureOf(red ? BallColor::Red : BallColor::Blue)});
    kit::text(plate, name, {.at = {-182, 0}, .size = 50, .align = Align::Left});
    kit::text(plate, fmt::format("of {}", kBallsInGroup), {.at = {208, -6}, .size = 44});
    return kit::text(plate, "0", {.at = {128, 2}, .size = 76});
}

Object& addTurnBanner(Object& hud, Side side) {
    Object& seat = addSeat(hud, side, kBannerY);
    seat.setScale(0.7f);
    seat.setActive(false);
    kit::turnBanner(seat, side, {}, Pool_PoolStaticClass::poolAiMode ? "Your turn" : "")
        .setLocalAngle(0);
    return seat;
}

void buildMatch(Scene& scene) {
    // The kit counts the ends by side, red's at the bottom. Against the computer the person, who
    // plays blue, has the bottom end, and nobody sits at the top.
    kit::seat({.blue = !Pool_PoolStaticClass::poolAiMode});
    Camera& view = kit::backdrop(groundOf(Side::Blue));
    Pool_Snooker2D& cue = addTableAndCue(scene);
    // After the cue, so that it sees the pull of the same frame.
    view.object().add<Pool_ScaleCamera>(cue);
    scene.add<Pool_ChangeQuality>();
    scene.add<Pool_Timer>();

    Object& hud = addCanvas();
    kit::exitButton(hud, {-466, kStripY}, Pool_Timer::Exit_Button);
    cue.slider = addPowerGauge(hud, cue.maxDist);
    Object& count = hud.child({.name = "Count", .at = {0, -60}, .size = {380, 380}});
    count.add<Sprite>({.picture = "pool/count"});

    scene.add<Pool_GameManager>({.snooker = cue,
                                 .selectionFx = cue.selectionFx,
                                 .redPanel = kit::winPanel(Side::Red, false).panel,
                                 .bluePanel = kit::winPanel(Side::Blue, false).panel,
                                 .countPanel = count,
                                 .countdownText = kit::text(count, "", {.size = 180}),
                                 .asFoul = scene.add<AudioSource>(),
                                 .asEnd = scene.add<AudioSource>(),
                                 .clipF = &kFoulSound,
                                 .clipE = &sounds::kWin,
                                 .redScoreText = addScore(hud, Side::Red),
                                 .blueScoreText = addScore(hud, Side::Blue),
                                 .redImage = addTurnBanner(hud, Side::Red),
                                 .blueImage = addTurnBanner(hud, Side::Blue),
                                 .red = groundOf(Side::Blue),
                                 .blue = groundOf(Side::Red)});
}

} // namespace

void defineScenes(Scene& scene) {
    scene.define(kGame.firstScene, buildModeMenu);
    scene.define(kLevelScene, buildLevelScreen);
    scene.define(kPlayScene, buildMatch);
}

} // namespace vantorel::pool
