/*
 * Two builders are registered here under their scene names: one for the menu, whose buttons set
 * through AIchecking whether blue is a computer, and one for the match. The match builder reads
 * that choice for the seating, then puts together table, ball, paddles, score display and umpire.
 * The ball comes before the serve ring and blue's paddle, because both are handed a reference to
 * it.
 */
#include <numeric>

#include "games/tabletennis/computer.h"
#include "games/tabletennis/game.h"
#include "games/tabletennis/looks.h"
#include "games/tabletennis/match.h"
#include "games/tabletennis/menu.h"
#include "games/tabletennis/sounds.h"

namespace vantorel::tabletennis {
namespace {

/// Half the screen's height, in units: beyond the table's ends there is room for a paddle at the
/// far end of its reach, and for the computer's, which backs away as far as 10, with its handle,
/// which reaches 2.1 beyond.
constexpr float kCameraSize = 12.3f;
// The unit of a stroke's power: the ball leaves a paddle at some multiple of this.
constexpr float kBallSpeed = 2.4f;
constexpr float kComputerSpeed = 7;

// Distances from the net.
constexpr float kPaddleStart = 7;
/// Between the computer's start and the net, which draws it across the ball at any level.
constexpr float kServeSpot = 4;
// The blade's 0.88 and the ball's 0.27 add up to 1.15, so a paddle at its nearest still cannot
// touch a ball that lies on the net.
constexpr float kNearestReach = 2;
constexpr float kFarthestReach = 9.4f;
/// And from the centre line.
constexpr float kWidestReach = 4.8f;

// The ball is one above the paddles, so that it stays visible while a blade passes over it.
constexpr int kPaddleOrder = 3;
constexpr int kBallOrder = 4;

Vec2 serveSpotOf(Side server) { return {0, kServeSpot * endOf(server)}; }

void buildMenu(Scene& /*scene*/) {
    addAICheckingMenu(kGame, {.howToPlay = "Swing through the ball. First to seven.",
                              .twoPlayers = [] { AIchecking::SetAI(false); },
                              .play = PlayButton::OnPlayButtonClicked});
}

// Builds what both sides' paddles have in common; Hand is the component that moves this one. It
// comes last, since its onStart looks up the Body added here.
template <class Hand>
Hand& addPaddle(Scene& scene, Side side) {
    Object& paddle = scene.create({.name = "Paddle",
                                   .tag = paddleTagOf(side),
                                   .at = {0, kPaddleStart * endOf(side)},
                                   .order = kPaddleOrder});
    dressAsPaddle(paddle, side);
    paddle.add<Body>({.motion = Motion::Kinematic});
    // As a trigger the blade does not push the ball away as a solid would; the ball's own handler
    // works out the stroke.
    paddle.add<Collider>({.form = Form::circle(kBladeRadius), .trigger = true});
    paddle.add<AudioSource>({.clip = &kStrikeSound});
    // The midpoint of 2 and 9.4 is 5.7 and their difference 7.4, so red's box is centred on (0,
    // -5.7) and runs from y = -9.4 to y = -2, with x from -4.8 to 4.8.
    const Rect reach = Rect::around({0, std::midpoint(kNearestReach, kFarthestReach) * endOf(side)},
                                    {2 * kWidestReach, kFarthestReach - kNearestReach});
    return paddle.add<Hand>(addBoundaryHolder(reach));
}

Ball_TableTenies& addBall(Scene& scene) {
    const Vec2 size{2 * kBallRadius};
    // The picture is a tenth larger than the ball's 0.54 across, while the collider below keeps to
    // the true radius.
    Object& ball = scene.create({.name = "Ball",
                                 .tag = kBallTag,
                                 .at = serveSpotOf(Side::Red),
                                 .size = size * 1.1f,
                                 .order = kBallOrder});
    Object& shadow = ball.child({.name = "Shadow", .size = size, .order = -2});
    shadow.add<Shape>({.colour = kInk.withAlpha(0.3f), .radius = kRound});
    ball.add<Trail>({.seconds = 0.16, .width = size.x, .colour = kWhite.withAlpha(0.45f)});
    ball.add<Sprite>({.picture = "tabletennis/ball"});
    ball.add<Body>({.fixedRotation = true});
    ball.add<Collider>({.form = Form::circle(kBallRadius), .bounce = 1});
    ball.add<AudioSource>();
    // The two positions look crossed but are named for the last striker: playerRedPosition is
    // blue's spot at (0, 4), and playerBluePosition is red's at (0, -4).
    return ball.add<Ball_TableTenies>(
        {.speed = kBallSpeed,
         .test1 = {-0.5f, 0},
         .test2 = {0.5f, 0},
         .playerRedPosition = scene.create({.name = "Blue serves", .at = serveSpotOf(Side::Blue)}),
         .playerBluePosition = scene.create({.name = "Red serves", .at = serveSpotOf(Side::Red)}),
         .col1 = buildRipple,
         .col2 = buildSparkle,
         .wallTouch = &kBounceSound,
         .goal = &kStrikeSound,
         .shadow = shadow});
}

void buildMatch(Scene& scene) {
    // With no AIchecking holder the inner test is false, so blue is seated as a person.
    kit::seat({.blue = !(AIchecking::instance && AIchecking::instance->AI)});
    kit::backdrop(kNight, kCameraSize);
    addTable(scene);
    Ball_TableTenies& ball = addBall(scene);
    addServeRing(scene, ball);
    addPaddle<Player4_TableTenies>(scene, Side::Red);
    // Blue's paddle has this type in a match of two people as well, so the ball and the speed are
    // set in either case.
    auto& blue = addPaddle<Player3_TableTenies>(scene, Side::Blue);
    blue.puck = ball.object();
    blue.movementSpeed = kComputerSpeed;

    Object& hud = addCanvas();
    kit::exitButton(hud, {-476, 0}, GameManager_Air__TableTenies::ExitButton);
    kit::countdown();
    Object& umpire = scene.create({.name = "Match"});
    // The manager's onCreate takes its AudioSource from this same object, so the source has to be
    // there first.
    umpire.add<AudioSource>();
    umpire.add<GameManager_Air__TableTenies>(
        {.playerRedScoreText = kit::scoreBadge(hud, Side::Red, {468, -112}),
         .playerbluescoreText = kit::scoreBadge(hud, Side::Blue, {468, 112}),
         .redWinsPanel = kit::winPanel(Side::Red, false).panel,
         .blueWinsPanel = kit::winPanel(Side::Blue, false).panel,
         .gameComplete = &sounds::kWin});
}

} // namespace

void defineScenes(Scene& scene) {
    scene.define(kGame.firstScene, buildMenu);
    scene.define(kTableTennisScene, buildMatch);
}

} // namespace vantorel::tabletennis
