/*
 * Builds the menu and the match, and registers both under the names by which they are loaded. The
 * match is put together from the shots outwards: GolfSnooker comes first, because the ball's touch
 * area, the putter and the shadow are all tied to it. The match manager comes last and is handed
 * references to the finished pieces. What the menu stored in GolfStaticClass decides here whether
 * blue has a seat and how the turns are announced.
 */
#include "games/minigolf/game.h"
#include "games/minigolf/hole.h"
#include "games/minigolf/maps.h"
#include "games/minigolf/menu.h"
#include "games/minigolf/putter.h"
#include "games/minigolf/sounds.h"

namespace vantorel::Minigolf {
namespace {

/// The computer's shot at easy rolls about 13 units.
constexpr float kBallDrag = 0.7f;
/// A fingertip is larger than the ball.
constexpr float kTouchRadius = 0.8f;
// Sizes inside the ball are divided by its scale, so that at kBallScale it measures exactly two
// radii across.
constexpr Vec2 kBallSize{2 * kBallRadius / kBallScale};
/// A ball drops once its centre is over the hole.
constexpr float kHoleRadius = 0.42f;
/// The middle of the strips above and below the course, on the screen.
constexpr float kStripY = 836;
/// An announcement swells to half as large again, and then still lies clear of the exit button and
/// the score badge at the ends of its strip.
constexpr float kAnnouncementScale = 0.7f;

// AiMode reads the slider of this one menu, so it is bound to the instance; the other two choices
// are static and go in as plain functions.
void buildMenu(Scene& scene) {
    auto& menu = scene.add<GolfMenuManager>();
    menu.slider = kit::menuWithLevels(kGame,
                                      {.howToPlay = "Pull the ball back. Hole it in one.",
                                       .twoPlayers = GolfMenuManager::NormalMode,
                                       .back = GolfMenuManager::GotoMenu},
                                      menu.handler(&GolfMenuManager::AiMode))
                      .slider;
}

// The ball has two circles: its own, which collides, and a wider trigger on a child, which takes
// the finger. As a child, the touch area moves and shrinks with the ball.
Object& addBall(Object& green, GolfSnooker& shots) {
    Object& ball = green.child({.name = "Ball",
                                .tag = kBallTag,
                                .at = kRedEnd,
                                .size = kBallSize,
                                .scale = Vec2{kBallScale},
                                .order = kBallOrder,
                                .layer = kBallLayer});
    ball.add<Trail>(
        {.seconds = 0.25, .width = 1.5f * kBallRadius, .colour = kWhite.withAlpha(0.45f)});
    ball.add<Sprite>({.picture = "minigolf/ball"});
    ball.add<Body>({.drag = kBallDrag, .fixedRotation = true, .continuous = true});
    ball.add<Collider>({.form = Form::circle(kBallRadius / kBallScale)});
    ball.add<GolfBall>(BallColor::White);

    Object& grip = ball.child({.name = "TouchArea"});
    grip.add<Collider>(
        {.form = Form::circle(kTouchRadius / kBallScale), .trigger = true, .touchable = true});
    grip.add<BallDrag>(shots);
    return ball;
}

void buildShadow(Object& shadow) {
    shadow.setSize(kBallSize);
    shadow.order = kShadowOrder;
    shadow.add<Shape>({.colour = kInk.withAlpha(0.25f), .radius = kRound});
}

// The picture must stay the first child: ScaleDown and SpawnWhiteBall resize childAt(0). The
// trigger sits on the hole itself, so its size does not change with the picture.
Object& addHole(Object& green) {
    Object& hole = green.child({.name = "Hole", .at = kBlueEnd, .order = kHoleOrder});
    Object& picture =
        hole.child({.size = Vec2{2.3f * kHoleRadius / kHoleScale}, .scale = Vec2{kHoleScale}});
    picture.add<Sprite>({.picture = "minigolf/hole"});
    picture
        .child({.size = Vec2{1.1f, 1.65f} / kHoleScale,
                .pivot = {0.12f, 0.05f},
                .order = kObstacleOrder - kHoleOrder})
        .add<Sprite>({.picture = "minigolf/flag"});
    // Two circles touch when their centres are as far apart as their radii together. With the
    // ball's radius taken off here, that distance is kHoleRadius, so the overlap begins as the
    // ball's centre crosses the rim.
    hole.add<Collider>({.form = Form::circle(kHoleRadius - kBallRadius), .trigger = true});
    hole.add<AudioSource>({.clip = &kCupSound});
    hole.add<GolfPocket>();
    return hole;
}

void buildBurst(Object& burst) {
    burst.order = kEffectOrder;
    burst.setSize({1.9f, 1.9f});
    burst.setScale(0.4f);
    burst.add<Sprite>({.picture = "minigolf/burst"});
    burst.add<ParticleCollisionEnable>();
}

/// Says that it is that side's turn. It swells to half as large again.
Object& addAnnouncement(Object& hud, Side side) {
    // The seat holds the smaller scale, which leaves the image its own scale to swell from 1. At
    // its largest it stands at 0.7 times 1.5, or 1.05.
    Object& seat = hud.child({.at = {0, kStripY * endOf(side)}, .scale = Vec2{kAnnouncementScale}});
    Object& image = seat.child({.name = "Announcement", .active = false});
    kit::turnBanner(image, side, {}, GolfStaticClass::aiMode ? "Your turn" : "");
    return image;
}

void buildMatch(Scene& scene) {
    // Against the computer, blue has no person to seat.
    kit::seat({.blue = !GolfStaticClass::aiMode});
    kit::backdrop(kGame.colour);
    addGarden(scene);

    auto& shots = scene.add<GolfSnooker>();
    // Has to be on the same object as GolfSnooker, since putt looks for its sound there.
    shots.object().add<AudioSource>({.clip = &kPuttSound});
    Object& green = scene.create({.name = "Green"});
    shots.ball = addBall(green, shots);
    // The shot is over when the balls in this list are at rest, and the shadow is given the same
    // list.
    shots.balls = {shots.ball};
    addPutter(scene, shots);
    auto& shadow = scene.add<Pool_BallShadow>(
        {.balls = shots.balls, .shadowPrefab = buildShadow, .shadowOffset = {0.04f, -0.1f, 0}});
    // Begins silent and looped. FadeVolume raises it on a windy map, and PlaySound sets it going
    // once that fade is done.
    auto& windSound = scene.create({.name = "WindSound", .tag = kOwnVolumeTag})
                          .add<AudioSource>({.clip = &kWindSound, .volume = 0, .loop = true});

    Object& hud = addCanvas();
    kit::exitButton(hud, {-446, kStripY}, GameManagerMiniGolf::LoadMainMenu);
    kit::countdownWithGoAt(kStartPause);

    // The spawn points are made under the green, like the ball and the hole, because
    // ChangeThePosition copies local positions between them. The shadow and burst builders are
    // passed as functions, not as finished objects.
    scene.add<GameManagerMiniGolf>({.golfSnooker = shots,
                                    .poolBallShadow = shadow,
                                    .whiteBall = shots.ball,
                                    .holeObject = addHole(green),
                                    .redSpawnPoint = green.child({.name = "RedEnd"}),
                                    .holeSpawnPoint = green.child({.name = "BlueEnd"}),
                                    .redPanel = kit::winPanel(Side::Red, false).panel,
                                    .bluePanel = kit::winPanel(Side::Blue, false).panel,
                                    .windEffector = addWind(scene),
                                    .windEffectorAudio = windSound,
                                    .golfMaps = addMaps(scene),
                                    .collisionEffectPrefab = buildBurst,
                                    .red = kRed,
                                    .blue = kBlue,
                                    .endAudio = scene.add<AudioSource>(),
                                    .endAudioClip = &sounds::kWin,
                                    .redText = kit::scoreBadge(hud, Side::Red, {446, -kStripY}),
                                    .blueText = kit::scoreBadge(hud, Side::Blue, {446, kStripY}),
                                    .redImage = addAnnouncement(hud, Side::Blue),
                                    .blueImage = addAnnouncement(hud, Side::Red)});
}

} // namespace

// The menu loads the match by kPlayScene, so that name must be defined here.
void defineScenes(Scene& scene) {
    scene.define(kGame.firstScene, buildMenu);
    scene.define(kPlayScene, buildMatch);
}

} // namespace vantorel::Minigolf
