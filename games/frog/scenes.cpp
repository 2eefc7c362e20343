/*
 * Builds the game's three scenes: the mode menu, the level screen and the match. The match is put
 * together from helpers that each make one part and return references to what the rest needs, so
 * the frogs and the stone come before the computer's zone and the manager that are given them.
 * Both sides come from the same code, mirrored through endOf and facing. World sizes are in units
 * and the canvas is laid out in pixels, with 100 pixels to a unit.
 */
#include "games/frog/environments.h"
#include "games/frog/menus.h"
#include "games/frog/sounds.h"
#include "games/frog/tongue.h"

namespace vantorel::frog {
namespace {

/// The water after the daylight has gone.
constexpr Colour kDusk = rgb(0x3F4C8F);
constexpr Colour kDaylight = kGame.colour;
// Half of this is 4.4, so flies riding as far out as 3.45 with a radius of 0.38 stay on the stone.
constexpr float kStoneSize = 8.8f;
/// The frog's middle, and its mouth, from the stone's middle.
constexpr float kFrogReach = 6.5f;
constexpr Vec2 kFrogSize{2.9f, 2.9f};
constexpr Vec2 kPadSize{3.5f, 3.5f};
// From the frog's middle towards the stone. The mouth is 6.5 - 0.27 = 6.23 from the stone's
// middle, and a tongue of 3.65 ends at 2.58, inside kNearestRide.
constexpr float kMouthAhead = 0.27f;
/// The tongue at full length reaches a little nearer to the middle than the flies ride.
constexpr Vec2 kTongueSize{0.46f, 3.65f};
/// Covers the screen at the scale from which it shrinks.
constexpr Vec2 kDaylightSize{4.4f, 7.8f};
/// The computer watches this far round the ring before blue's tongue.
constexpr float kZoneUpstream = 20;
// The long side lies along the stone's radius. Centred at 3.2 it spans 2.25 to 4.15, which takes
// in the whole band where flies and hazards ride.
constexpr Vec2 kZoneSize{1.9f, 0.5f};
/// The taps of red's area stop short of the bottom banner.
constexpr float kBannerTop = -8.1f;

// On the screen, in pixels, as each side sees its own end.
constexpr float kSeatY = 690;
constexpr float kScoreX = 385;
constexpr float kLivesX = -340;
constexpr Vec2 kLivesSize{300, 116};
constexpr float kHeartSize = 62;
// Leaves a gap of 4 pixels between hearts of 62.
constexpr float kHeartPitch = 66;

void buildModeMenu(Scene& scene) {
    scene.add<Frog_MenuManger>();
    kit::modeMenu(kGame, {.howToPlay = "Tap to catch flies. Miss the thorns.",
                          .twoPlayers = Frog_MenuManger::NormalMode,
                          .computer = Frog_MenuManger::AINext,
                          .back = Frog_MenuManger::ReturnMain_main});
}

void buildLevelScreen(Scene& scene) {
    auto& menu = scene.add<Frog_Menu1Manager>();
    // AiMode reads the slider only when play is pressed, so its handler can be made before the
    // slider exists. The slider must be stored here, or AiMode would have no level to read.
    menu.slider = kit::levelScreen({.play = menu.handler(&Frog_Menu1Manager::AiMode),
                                    .back = Frog_Menu1Manager::BackButton})
                      .slider;
}

/// A place at a side's end of the screen, `x` to the right as its reader sees it.
Vec2 seat(Side side, float x) {
    // A side that reads the way red faces keeps x as it is; for the other, x is mirrored, so a
    // score at 385 goes to -385. The height depends only on the side's end.
    const float right = kit::readingAngle(side) == facing(Side::Red) ? 1.0f : -1.0f;
    return {x * right, kSeatY * endOf(side)};
}

Template fading(std::string picture, Vec2 size, float tilt = 0) {
    // The template outlives this call, so it holds its own copies of the picture, size and tilt.
    return [picture = std::move(picture), size, tilt](Object& left) {
        left.setSize(size);
        left.order = 5;
        left.turn(tilt);
        left.add<Sprite>({.picture = picture});
    };
}

Template hitEffect(Colour middle) {
    return [middle](Object& effect) {
        // Applies the picture's template to the effect itself, so the picture and the burst of
        // stars share one object.
        fading(painted("frog/ouch", middle), {1.4f, 1.4f})(effect);
        effect.add<Particles>({.picture = "shell/star",
                               .colour = kSun,
                               .burst = 7,
                               .seconds = 0.45f,
                               .speed = 4,
                               .size = 0.35f,
                               .spin = 300,
                               .drag = 3});
    };
}

/// The side's three hearts and the number of its lives, on a plate.
std::pair<Ref<Label>, std::array<Ref<Object>, kLives>> addLives(Object& hud, Side side) {
    Object& plate = hud.child({.name = "Lives",
                               .at = seat(side, kLivesX),
                               .size = kLivesSize,
                               .angle = kit::readingAngle(side)});
    plate.add<Shape>(
        {.colour = kCream, .radius = kRound, .outline = kit::kOutline, .shadow = {0, -8}});
    Label& count =
        kit::text(plate, std::to_string(kLives), {.at = {-100, 4}, .size = 64, .width = 60});
    std::array<Ref<Object>, kLives> hearts;
    // The hearts are centred at -32, 34 and 100, and the last one's edge at 131 stays within the
    // plate's half width of 150. The array keeps this order, so index 2 is the heart furthest from
    // the number.
    for (int life = 0; life < kLives; ++life) {
        Object& heart = plate.child({.name = "Heart",
                                     .at = {-32 + kHeartPitch * static_cast<float>(life), 0},
                                     .size = Vec2{kHeartSize}});
        heart.add<Sprite>({.picture = "frog/heart"});
        hearts.at(static_cast<std::size_t>(life)) = heart;
    }
    return {count, hearts};
}

Label& addScore(Object& hud, Side side) {
    Label& score = kit::scoreBadge(hud, side, seat(side, kScoreX));
    // The label's parent is the badge, so the fly is placed beside the number and follows the
    // badge's position and angle.
    score.object()
        .parent()
        ->child({.at = {-104, 0}, .size = {92, 92}})
        .add<Sprite>({.picture = "frog/fly"});
    return score;
}

// What buildMatch needs to wire a frog up: the tongue for the computer's zone, the eyelids and the
// lives label for the manager. The tongue is a plain reference, so use this only while the scene's
// objects exist.
struct FrogParts {
    Frog_Tongue& tongue;
    Ref<Object> eyelids;
    Ref<Label> lives;
};

/// A frog on its lily pad at its side's end, facing the stone, with its tongue ready in its mouth.
FrogParts addFrog(Scene& scene, Object& hud, Side side) {
    const float angle = facing(side);
    // Sits 0.15 further out than the frog and is turned by 25 degrees more, with an order below
    // both the stone's and the frog's.
    Object& pad = scene.create({.name = "Pad",
                                .at = {0, (kFrogReach + 0.15f) * endOf(side)},
                                .size = kPadSize,
                                .angle = angle + 25,
                                .order = -3});
    pad.add<Sprite>({.picture = "frog/pad"});
    Object& frog = scene.create({.name = side == Side::Red ? "Red frog" : "Blue frog",
                                 .at = {0, kFrogReach * endOf(side)},
                                 .size = kFrogSize,
                                 .angle = angle,
                                 .order = 1});
    frog.add<Sprite>({.picture = painted("frog/frog", colourOf(side))});
    Object& mouth = frog.child({.name = "Mouth", .size = kFrogSize, .order = 1});
    mouth.add<Sprite>({.picture = "frog/mouth"});
    // A separate child of the frog's own size, so that the manager can blink by switching it on
    // and off without touching the frog.
    Object& eyelids = frog.child({.name = "Eyelids", .size = kFrogSize, .order = 2});
    eyelids.add<Sprite>({.picture = painted("frog/eyelids", colourOf(side))});

    // The pivot is at the middle of the tongue's root, so stretching its y scale from 0 to 1 grows
    // it out of the mouth instead of both ways from its centre.
    Object& tongue = frog.child({.name = "Tongue",
                                 .at = {0, kMouthAhead},
                                 .size = kTongueSize,
                                 .pivot = {0.5f, 0},
                                 .order = 3});
    tongue.add<Sprite>();
    // The object's origin is the root, so the box is moved up by half the length, 1.825, to cover
    // the tongue from root to tip.
    tongue.add<Collider>({.form = Form::box(kTongueSize, {0, kTongueSize.y / 2}), .trigger = true});
    // One source serves all three sound fields of the tongue below.
    auto& sounds = tongue.add<AudioSource>();
    auto [lives, hearts] = addLives(hud, side);
    auto& shot =
        tongue.add<Frog_Tongue>({.currentPlayer = side == Side::Red ? Player::Red : Player::Blue,
                                 .frog = mouth,
                                 .clip_Slurp = &kSlurpSound,
                                 .cRight = &kGulpSound,
                                 .cWrong = &kOuchSound,
                                 .as_Slurp = sounds,
                                 .as_Correct = sounds,
                                 .as_Wrong = sounds,
                                 .tongueSprites = {"frog/tongue", "frog/tongue_dark"},
                                 .hitEffects = {hitEffect(kRed), hitEffect(kCream)},
                                 .deadFly = {fading("frog/dead_fly", {0.95f, 0.95f}, 15),
                                             fading("frog/dead_fly", {0.95f, 0.95f}, -15)},
                                 .HelathImage = hearts});

    // The side's tap area: its half of the screen, but for the bottom banner.
    const float edge = side == Side::Red ? kBannerTop : screen().size().y / 200;
    // The area runs from the screen's middle line to `edge`, so its centre is at half of that: for
    // red, -4.05 with a height of 8.1. Red's edge is negative, which is why the height takes the
    // absolute value.
    Object& area =
        scene.create({.name = side == Side::Red ? "Red taps" : "Blue taps", .at = {0, edge / 2}});
    area.add<Collider>({.form = Form::box({screen().size().x / 100, std::abs(edge)}),
                        .trigger = true,
                        .touchable = true});
    area.add<Frog_GetTouchPos>(shot, side == Side::Red ? Box::Red : Box::Blue);
    return {shot, eyelids, lives};
}

Object& addDaylight(Scene& scene) {
    // As much wider or taller than the screen as the window is.
    const Vec2 size = kDaylightSize * screen().window().size() / screen().size();
    // Starts at kDaylightScale because ScaleBackGround shrinks from that value; another scale here
    // would make the daylight jump in the first frame. On a window that matches the screen it
    // covers 11 by 19.5 units.
    Object& daylight = scene.create(
        {.name = "Daylight", .size = size, .scale = Vec2{kDaylightScale}, .order = -8});
    daylight.add<Shape>({.colour = kDaylight});
    daylight.add<OverBars>();
    // The dots are a child, so they shrink and vanish together with the daylight.
    daylight.child({.size = size})
        .add<Sprite>(
            {.picture = "shell/dot", .colour = kWhite.withAlpha(0.35f), .tile = {0.28f, 0.28f}});
    return daylight;
}

void buildMatch(Scene& scene) {
    // The mode is read while the scene is being built, so the menu's choice must be in place by
    // then. Blue gets a seat only when a second person plays.
    kit::seat({.blue = !Frog_StaticClass::frogAiMode});
    // Lies behind the daylight and shows once that has shrunk away.
    kit::backdrop(kDusk);
    Object& daylight = addDaylight(scene);
    Object& stone = scene.create({.name = "Stone", .size = Vec2{kStoneSize}, .order = -2});
    stone.add<Sprite>({.picture = "frog/stone"});

    Object& hud = addCanvas();
    kit::exitButton(hud, {-474, 0}, Frog_Gamemanager::Exit);
    const FrogParts red = addFrog(scene, hud, Side::Red);
    const FrogParts blue = addFrog(scene, hud, Side::Blue);

    // Blue's tongue comes in at 90 degrees and the zone sits at 70, 3.2 from the middle. With the
    // stone turning counter-clockwise at 60 degrees a second, a fly passes the zone a third of a
    // second before it reaches the tongue. Turning the stone the other way would put the zone
    // behind the tongue.
    const Vec2 zoneAt = direction(90 - kZoneUpstream) * (kNearestRide + kFarthestRide) / 2.0f;
    Object& zone =
        scene.create({.name = "Computer's eye", .at = zoneAt, .angle = 90 - kZoneUpstream});
    zone.add<Collider>({.form = Form::box(kZoneSize), .trigger = true});
    zone.add<Frog_BotZone>(blue.tongue);

    Object& count = addCanvas("Count", {.order = kit::kCountdownOrder});
    // StartCount plays its sounds through the source on its own object, so this one must be there.
    count.add<AudioSource>();
    count.add<StartCount>({.count = count.child({.size = {440, 440}}).add<Sprite>(),
                           .pictures = {"shell/three", "shell/two", "shell/one", "shell/go"},
                           .beep = &sounds::kBeep,
                           .go = &sounds::kWhistle});

    // Speed, direction and blink interval are left out and keep their defaults of 60, 1 and 5. The
    // manager's fields count environments from 1, while environment() counts from 0.
    scene.add<Frog_Gamemanager>({.redPanel = kit::winPanel(Side::Red, false).panel,
                                 .bluePanel = kit::winPanel(Side::Blue, false).panel,
                                 .drawPanel = kit::drawPanel(false).panel,
                                 .redScoreText = addScore(hud, Side::Red),
                                 .blueScoreText = addScore(hud, Side::Blue),
                                 .redLifeText = red.lives,
                                 .blueLifeText = blue.lives,
                                 .rotateStone = stone,
                                 .blueFrog = blue.eyelids,
                                 .redFrog = red.eyelids,
                                 .environment1 = environment(0),
                                 .environment2 = environment(1),
                                 .environment3 = environment(2),
                                 .environment4 = environment(3),
                                 .blueBack = daylight,
                                 .TaskCompleted = scene.add<AudioSource>({.clip = &sounds::kWin})});
}

} // namespace

// The names must be those the menus load: AINext goes to kLevelScene, and both NormalMode and
// AiMode go to kPlayScene.
void defineScenes(Scene& scene) {
    scene.define(kGame.firstScene, buildModeMenu);
    scene.define(kLevelScene, buildLevelScreen);
    scene.define(kPlayScene, buildMatch);
}

} // namespace vantorel::frog
