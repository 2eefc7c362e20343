#include "games/stickytongue/fly.h"
#include "games/stickytongue/looks.h"
#include "games/stickytongue/match.h"
#include "games/stickytongue/sounds.h"
#include "games/stickytongue/tongue.h"

namespace vantorel::stickytongue {
namespace {

/// Half the screen's height, in units: the frogs sit near its ends.
constexpr float kCameraSize = 8.2f;
constexpr float kPixelsPerUnit = Screen::kPortrait.y / 2 / kCameraSize;
/// The pond's middle lies this far above the screen's, in pixels, so that the pond sits midway
/// between the top of the screen and the top of the banner, which covers none of it.
constexpr float kPondRise = kBannerHeight / 2;
/// Half the height of the screen that shows above the banner, in units.
constexpr float kShownReach = kCameraSize - kPondRise / kPixelsPerUnit;
constexpr Colour kWater = rgb(0x5CC8D8);
constexpr Colour kRipple = rgb(0xA8E6EE);
constexpr Colour kTongueColour = rgb(0xFF8FB1);

constexpr Vec2 kFrogSize{2.3f, 2.12f};
constexpr Vec2 kPadSize{3.1f, 2.7f};
/// The frog's eyes, from the middle of its picture, and how far a pupil sits from an eye's middle.
constexpr std::array kEyes{Vec2{-0.39f, 0.55f}, Vec2{0.39f, 0.55f}};
constexpr float kPupilSize = 0.24f;
constexpr float kPupilReach = 0.07f;
/// The bank at each end, in that side's colour, from the edge of the screen.
constexpr float kBankDepth = 3;

/// At full stretch the tongue's end lies this far beyond its pivot, red's up and blue's down, so
/// that it comes to the aim point.
constexpr float kRedReach = kShooterY + kRedShortfall;
constexpr float kBlueReach = kShooterY + kBlueShortfall;
constexpr float kStretch = 1.2f;
constexpr float kTongueWidth = 0.2f;
constexpr float kTongueOutline = 0.1f;
constexpr Vec2 kTongueEnd{0.44f, 0.44f};
constexpr float kMouthY = 0.68f;
constexpr float kTipRadius = 0.27f;

/// Where the fly may go, and where the shooter's taps are heard: all of that and a margin round
/// it, but neither stick.
constexpr Vec2 kFlyArea{6, 6.4f};
constexpr Vec2 kTouchArea{6.6f, 7};
constexpr int kTouchLayer = 8;
constexpr Vec2 kFlySize{0.8f, 0.96f};
constexpr float kFlyRadius = 0.36f;
constexpr Vec2 kWingSize{0.44f, 0.66f};
constexpr Vec2 kShadowSize{0.66f, 0.8f};
constexpr Vec2 kCaughtSize{1.1f, 1.1f};
constexpr Vec2 kSplatSize{1.5f, 1.5f};

// On the screen, in pixels from the pond's middle but for the exit.
constexpr float kStickY = 624;
constexpr Vec2 kScoreAt{474, 90};
/// In a corner, away from the water where taps land and from the sticks.
constexpr Vec2 kExitAt{-460, 850};
constexpr float kCountdownSize = 300;
constexpr float kTurnCueY = 250;

constexpr int kBankOrder = -4;
constexpr int kPadOrder = -3;
constexpr int kShadowOrder = -2;
constexpr int kFlyOrder = 1;
constexpr int kTongueOrder = 2;
constexpr int kFrogOrder = 3;
constexpr int kCaughtOrder = 5;

void buildModeMenu(Scene& /*scene*/) {
    kit::modeMenu(kGame, {.howToPlay = "Tap to catch the fly. Steer it to dodge.",
                          .twoPlayers = Tongue_MenuManger::NormalMode,
                          .computer = Tongue_MenuManger::AINext,
                          .back = Tongue_MenuManger::GobackToMenu});
}

void buildLevelScreen(Scene& scene) {
    auto& menu = scene.add<Tongue_Menu1Manager>();
    menu.slider = kit::levelScreen({.play = menu.handler(&Tongue_Menu1Manager::AiMode),
                                    .back = Tongue_Menu1Manager::BacktoMenu})
                      .slider;
}

/// The pond, each side's bank in its colour, and a lily pad on each bank for the frog.
void addPond(Scene& scene) {
    for (const Side side : {Side::Red, Side::Blue}) {
        const float end = endOf(side);
        // From its shore out past the edges of any window.
        const float reach = kCameraSize * Screen::kWidestWindow;
        Object& bank = scene.create({.at = {0, end * (kShownReach - kBankDepth)},
                                     .size = {reach, reach},
                                     .angle = facing(side),
                                     .pivot = {0.5f, 1},
                                     .order = kBankOrder});
        bank.add<Shape>({.colour = groundOf(side), .radius = 0.9f, .outline = 0.06f});
        bank.add<OverBars>();
        scene
            .create({.name = "Lily pad",
                     .at = {0, end * (kShooterY + 0.15f)},
                     .size = kPadSize,
                     .angle = facing(side),
                     .order = kPadOrder})
            .add<Sprite>({.picture = "stickytongue/lily_pad"});
    }
    // The fly's rectangle, marked on the water.
    Object& area = scene.create({.name = "Fly area", .size = kFlyArea + 0.8f, .order = kBankOrder});
    area.add<Shape>({.colour = kRipple.withAlpha(0.35f), .radius = 0.6f});
    const Vec2 half = (kFlyArea + 0.8f) / 2.0f;
    area.child().add<Line>({.points = {{-half.x, 0}, {half.x, 0}},
                            .width = 0.05f,
                            .colour = kRipple,
                            .dash = 0.25f,
                            .gap = 0.18f});
    // Small pads drifting at the sides.
    for (const auto& [at, size, angle] :
         std::initializer_list<std::tuple<Vec2, float, float>>{{{-3.3f, 3.9f}, 0.9f, 40},
                                                               {{3.4f, -3.8f}, 1.0f, 200},
                                                               {{3.5f, 2.2f}, 0.6f, 120},
                                                               {{-3.5f, -2.6f}, 0.7f, 300}}) {
        scene
            .create(
                {.at = at, .size = Vec2{size, size * 0.87f}, .angle = angle, .order = kPadOrder})
            .add<Sprite>({.picture = "stickytongue/lily_pad"});
    }
}

/// A fly: wings that beat, a body, and a trigger round it.
Object& addFly(Scene& scene, FixedJoystick& redStick, FixedJoystick& blueStick, Object& boundary) {
    Object& fly = scene.create({.name = "Fly", .tag = "fly", .size = kFlySize, .order = kFlyOrder});
    fly.add<Body>({.motion = Motion::Kinematic});
    fly.add<Collider>({.form = Form::circle(kFlyRadius), .trigger = true});
    Object& look = fly.child({.name = "Look", .size = kFlySize});
    auto& wings = look.add<WingBeat>();
    for (const float side : {-1.0f, 1.0f}) {
        Object& wing = look.child({.name = side < 0 ? "Left wing" : "Right wing",
                                   .at = {0.05f * side, 0.08f},
                                   .size = kWingSize,
                                   .pivot = {0.5f, 0.95f},
                                   .order = 1});
        wing.add<Sprite>({.picture = "stickytongue/wing", .flipX = side > 0, .flipY = true});
        (side < 0 ? wings.leftWing : wings.rightWing) = wing;
    }
    look.child({.size = kFlySize}).add<Sprite>({.picture = "stickytongue/fly"});
    scene.add<MatchEndLooks>().flyLook = look;

    Object& shadow =
        scene.create({.name = "Fly shadow", .size = kShadowSize, .order = kShadowOrder});
    shadow.add<Shape>({.colour = kInk.withAlpha(0.25f), .radius = kRound});
    shadow.drawnInStepWith = fly;

    fly.add<Tongue_FlyController>({.joyStick = redStick,
                                   .joyStick2 = blueStick,
                                   .flyParent = wings,
                                   .shadow = shadow,
                                   .flyBoundary = boundary});
    scene.add<Tongue_FlyShadow>({.flyTransform = fly, .flyShadow = shadow, .follwFly = true});
    return fly;
}

void buildSplat(Object& splat) {
    splat.order = kCaughtOrder;
    splat.setSize(kSplatSize);
    splat.add<Sprite>({.picture = "stickytongue/splat"});
    splat.add<Particles>({.picture = "shell/star",
                          .colours = {kSun, kWhite, kTongueColour},
                          .burst = 12,
                          .seconds = 0.45f,
                          .speed = 4,
                          .size = 0.28f,
                          .spin = 300,
                          .drag = 3});
    punchScale(splat, {0.4f, 0.4f}, 0.3);
}

Template caughtFly(const char* picture) {
    return [picture](Object& fly) {
        fly.order = kCaughtOrder;
        fly.setSize(kCaughtSize);
        fly.add<Sprite>({.picture = picture});
    };
}

/// The tongue as it is seen: from the mouth to the stretched tongue's end, outlined, with a round
/// sticky end.
void addTongueLook(Scene& scene, Object& tongue, Object& mouth, float reach) {
    Object& strip = scene.create({.name = "Tongue look", .order = kTongueOrder, .active = false});
    auto& edge =
        strip.add<Line>({.width = kTongueWidth + kTongueOutline, .colour = kInk, .inWorld = true});
    auto& fill = strip.child({.order = 1})
                     .add<Line>({.width = kTongueWidth, .colour = kTongueColour, .inWorld = true});
    Object& end = scene.create(
        {.name = "Tongue end", .size = kTongueEnd, .order = kTongueOrder + 1, .active = false});
    end.add<Shape>({.colour = kTongueColour, .radius = kRound, .outline = kTongueOutline / 2});
    end.child({.at = {-0.07f, 0.07f}, .size = {0.12f, 0.1f}})
        .add<Shape>({.colour = kWhite.withAlpha(0.6f), .radius = kRound});
    scene.create({.name = "Tongue"})
        .add<TongueLook>({.tongue = tongue,
                          .mouth = mouth,
                          .reach = reach,
                          .edge = edge,
                          .fill = fill,
                          .end = end});
}

/// One frog with its tongue, its eyes and its tip, under its shot controller.
Object& addFrog(Scene& scene, Side side, Tongue_RaycastTouch& rayTouch, Tongue_GetTouchPos& area,
                Object& fly) {
    const bool red = side == Side::Red;
    const float up = red ? 1.0f : -1.0f;
    Object& frog = scene.create({.name = red ? "Red frog" : "Blue frog",
                                 .at = {0, red ? -kShooterY : kParkedY},
                                 .active = red});

    const float reach = up * (red ? kRedReach : kBlueReach) / kStretch;
    Object& tongue = frog.child({.name = "Tongue", .scale = {1, 0}, .active = false});

    Object& body = frog.child({.name = "Body", .order = kFrogOrder});
    Object& look = body.child({.name = "Look", .size = kFrogSize, .angle = facing(side)});
    look.add<Sprite>({.picture = painted("stickytongue/frog", colourOf(side))});
    Object& mouth = look.child({.name = "Mouth", .at = {0, kMouthY}});
    addTongueLook(scene, tongue, mouth, reach);
    for (const Vec2 at : kEyes) {
        Object& eye = look.child({.name = "Eye", .at = at, .order = 1});
        eye.add<Tongue_EyeballController>().fly = fly;
        eye.child({.at = {0, up * kPupilReach}, .size = Vec2{kPupilSize}})
            .add<Sprite>({.picture = "shell/pupil"});
    }

    Object& tip = scene.create({.name = red ? "Red tip" : "Blue tip"});
    tip.add<Collider>({.form = Form::circle(kTipRadius), .trigger = true}).setEnabled(false);
    tip.add<Tongue_ColliderTongue>(
        {.hitEf = buildSplat,
         .deadFly = {caughtFly("stickytongue/dead_fly"), caughtFly("stickytongue/squashed_fly")}});

    frog.add<Tongue_TongueController>({.rayTouch = rayTouch,
                                       .touchArea = area,
                                       .tongue = tongue,
                                       .frog = body,
                                       .tongueCol = tip,
                                       .fly = fly,
                                       .clip_Slurp = &kSlurp,
                                       .cWrong = &kWrong,
                                       .as_Slurp = frog.add<AudioSource>(),
                                       .as_wrong = frog.add<AudioSource>()});
    return frog;
}

/// The big "3", "2", "1" before play.
struct Countdown {
    Object& panel;
    Label& text;
};

Countdown addCountdown() {
    Object& panel = addCanvas("Countdown", {.order = kit::kCountdownOrder});
    panel.setActive(false);
    Label& count = kit::countBadge(panel, kCountdownSize);
    count.object().parent()->setLocalPosition({0, kPondRise});
    return {panel, count};
}

void buildMatch(Scene& scene) {
    kit::seat({.blue = !Tongue_StaticClass::frogAiMode});
    kit::backdrop(kWater, kCameraSize).object().setPosition({0, -kPondRise / kPixelsPerUnit});
    addPond(scene);
    physics().setLayersMeet(kTouchLayer, 0, false);

    Object& hud = addCanvas();
    Object& pond = hud.child({.name = "Over the pond", .at = {0, kPondRise}});
    auto& redStick = kit::stick<FixedJoystick>(pond, Side::Red, {0, -kStickY});
    auto& blueStick = kit::stick<FixedJoystick>(pond, Side::Blue, {0, kStickY});
    redStick.object().setActive(false);
    blueStick.object().setActive(false);

    Object& boundary = scene.create({.name = "Fly boundary", .scale = kFlyArea});
    Object& fly = addFly(scene, redStick, blueStick, boundary);

    auto& rayTouch = scene.add<Tongue_RaycastTouch>({.touchInputMask = maskOf(kTouchLayer)});
    Object& touchArea = scene.create({.name = "Touch area", .layer = kTouchLayer});
    touchArea.add<Collider>({.form = Form::box(kTouchArea), .trigger = true});
    auto& area = touchArea.add<Tongue_GetTouchPos>();

    Object& redFrog = addFrog(scene, Side::Red, rayTouch, area, fly);
    Object& blueFrog = addFrog(scene, Side::Blue, rayTouch, area, fly);

    Label& redScore = kit::scoreBadge(pond, Side::Red, {kScoreAt.x, -kScoreAt.y});
    Label& blueScore = kit::scoreBadge(pond, Side::Blue, kScoreAt);
    kit::exitButton(hud, kExitAt, Tongue_Gamemanager::Exit);

    auto& cue = hud.add<TurnCue>();
    cue.banners = kit::turnBanners(pond, kTurnCueY);
    cue.banners.red->setActive(false);

    const Countdown countdown = addCountdown();
    Object& manager = scene.create({.name = "Match"});
    manager.add<Tongue_Gamemanager>({.redPanel = kit::winPanel(Side::Red).panel,
                                     .bluePanel = kit::winPanel(Side::Blue).panel,
                                     .countPanel = countdown.panel,
                                     .drawPanel = kit::drawPanel().panel,
                                     .redScoreText = redScore,
                                     .blueScoreText = blueScore,
                                     .countdownText = countdown.text,
                                     .fly = fly,
                                     .blueFrog = blueFrog,
                                     .redFrog = redFrog,
                                     .joyStick = redStick.object(),
                                     .joyStick2 = blueStick.object(),
                                     .audio = manager.add<AudioSource>()});
}

} // namespace

void defineScenes(Scene& scene) {
    scene.define(kGame.firstScene, buildModeMenu);
    scene.define(kLevelScene, buildLevelScreen);
    scene.define(kPlayScene, buildMatch);
}

} // namespace vantorel::stickytongue
