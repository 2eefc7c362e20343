#include "games/knifehit/match.h"
#include "games/knifehit/menus.h"
#include "games/knifehit/services.h"
#include "games/knifehit/sounds.h"

namespace vantorel::knifehit {
namespace {

/// The view is 10 units high and 5.625 wide; a unit is 192 pixels.
constexpr float kCameraSize = 5;
/// A knife at its side's place, at scale 1: its blade is the upper half.
constexpr Vec2 kKnifeSize{0.3f, 1};
/// What of a knife meets things: the foot of the blade and the handle. The tip has none, so that a
/// knife stops with its point sunk in the wood.
constexpr Vec2 kBladeFootSize{0.16f, 0.12f};
constexpr Vec2 kBladeFootAt{0, 0.02f};
constexpr Vec2 kHandleSize{0.2f, 0.46f};
constexpr Vec2 kHandleAt{0, -0.23f};
/// A throw's impulse, upward for red and downward for blue, in units a second for a mass of 1.
constexpr float kThrowSpeed = 25;
/// A target at scale 1; it is fitted to half the view's width, at about 0.59.
constexpr Vec2 kTargetSize{4.76f, 4.76f};
/// The rim of the bark, where knives stop.
constexpr float kTargetRadius = 2.14f;
/// Each side's knife waits this far from the middle.
constexpr float kKnifeReach = 3.6f;
/// Blue's three aiming rays, in degrees: straight down and a little to each side.
constexpr std::array kAim{265.f, 270.f, 275.f};
/// Where a finished target slides off to, beyond the right edge.
constexpr Vec2 kTargetLeavesTo{7, 0};
/// A preset knife's height as a share of the view.
constexpr float kPresetHeight = 0.17f;

// On the screen, in pixels.
constexpr Vec2 kScoreAt{-400, -560};
constexpr Vec2 kRowAt{190, -560};
constexpr Vec2 kIconSize{40, 132};
constexpr Vec2 kIconStep{58, 0};
constexpr Vec2 kExitAt{-474, 0};
constexpr float kCountdownSize = 360;

const Colour kSteel = rgb(0x8D93AB);

struct TargetLook {
    const char* picture;
    Colour colour;
    std::vector<RotationVariation> steps;
    std::vector<LevelVariation> presets;
};

/// Five logs, each turning its own way. Every one turns on in the end, so that the computer, which
/// waits for a clear path, always gets one.
std::vector<TargetLook> targetLooks() {
    return {
        {"knifehit/log_rings", rgb(0xC98445), {{2.4f, 180, ease::linear}}, {{}, {{90}}}},
        {"knifehit/log_knot",
         rgb(0xB0703A),
         {{1.6f, 200, ease::inOutSine}, {1.1f, -90, ease::inOutQuad}},
         {{{0, 180}}, {{45, 225}}}},
        {"knifehit/log_cross",
         kGreen.darker(0.1f),
         {{0.9f, 120, ease::linear}, {1.3f, 240, ease::outQuad}},
         {{{120}}, {{300}}}},
        {"knifehit/log_star",
         kSun.darker(0.1f),
         {{1.3f, -270, ease::inOutSine}, {0.7f, 90, ease::linear}},
         {{{30, 150, 270}}}},
        {"knifehit/log_target",
         kRed,
         {{0.6f, 150, ease::outBack}, {0.7f, -60, ease::inOutQuad}, {0.8f, 220, ease::inOutSine}},
         {{{60, 240}}, {{0, 120, 240}}}},
    };
}

void buildModeMenu(Scene& scene) {
    scene.add<Menu_Knifehit>();
    kit::modeMenu(kGame, {.howToPlay = "Tap your half to throw. Avoid the knives.",
                          .twoPlayers = Menu_Knifehit::Button_Playermode,
                          .computer = Menu_Knifehit::Button_Computermode,
                          .back = Menu_Knifehit::BacktoGameSelection});
}

void buildLevelScreen(Scene& scene) {
    auto& menu = scene.add<DifficultyModes_Knife>();
    menu._slider = kit::levelScreen({.play = menu.handler(&DifficultyModes_Knife::PlayButton),
                                     .back = DifficultyModes_Knife::BackButton})
                       .slider;
}

/// Wood chips that fly off where a knife goes in, then go.
Template woodChips(Colour colour) {
    return [colour](Object& chips) {
        chips.add<Particles>({.picture = "knifehit/chip",
                              .colours = {rgb(0xF5D39A), rgb(0xE8B676), colour},
                              .burst = 10,
                              .seconds = 0.6f,
                              .speed = 5,
                              .radius = 0.1f,
                              .size = 0.22f,
                              .growth = 0.5f,
                              .spin = 500,
                              .drag = 3});
        destroy(chips, 1);
    };
}

/// A star of sparks where a knife glances off another.
Template clang(Colour colour) {
    return [colour](Object& flash) {
        flash.setSize({0.9f, 0.9f});
        flash.add<Sprite>({.picture = "knifehit/clang"});
        scaleTo(flash, 1.4f, 0.25).ease(ease::outBack);
        fadeTo(flash, 0, 0.4).delay(0.5);
        flash.child({.order = 1})
            .add<Particles>({.picture = "shell/star",
                             .colours = {kSun, kWhite, colour},
                             .burst = 10,
                             .seconds = 0.5f,
                             .speed = 5,
                             .size = 0.2f,
                             .spin = 300,
                             .drag = 3});
    };
}

/// A knife with a handle of `handle`'s colour: red's, blue's, or steel for one a log starts with.
void dressKnife(Object& knife, Colour handle) {
    knife.setSize(kKnifeSize);
    knife.tag = "Knife";
    knife.order = 6;
    knife.add<Sprite>({.picture = painted("knifehit/knife", handle)});
    knife.add<Body>({.motion = Motion::Kinematic, .fixedRotation = true, .continuous = true});
    knife.add<Collider>({.form = Form::box(kBladeFootSize, kBladeFootAt)}).setEnabled(false);
    knife.add<Collider>({.form = Form::box(kHandleSize, kHandleAt)}).setEnabled(false);
}

Template knifeOf(Side side) {
    return [side](Object& knife) {
        dressKnife(knife, colourOf(side));
        const KnifePieces pieces{.speed = kThrowSpeed * -endOf(side),
                                 .knifeHitsfx = &kClangSound,
                                 .ThrowKnifeSfx = &kThrowSound,
                                 .CollideAnims = {clang(colourOf(side)), clang(kSun)},
                                 .side = side};
        if (side == Side::Red) {
            knife.add<Knife_Properties_Red>(pieces);
            return;
        }
        auto& blue = knife.add<Knife_Properties_Blue>(pieces);
        blue.angle = kAim[0];
        blue.angle2 = kAim[1];
        blue.angle3 = kAim[2];
    };
}

void presetKnife(Object& knife) {
    dressKnife(knife, kSteel);
    knife.add<Knife_Properties_Red>();
}

Template targetOf(TargetLook look) {
    return [look = std::move(look)](Object& target) {
        target.setSize(kTargetSize);
        target.tag = "Wood";
        target.order = 3;
        target.add<Sprite>({.picture = painted(look.picture, look.colour)});
        target.add<Body>({.motion = Motion::Kinematic});
        target.add<Collider>({.form = Form::circle(kTargetRadius)});
        target.add<Circle>({.knifeHeightByScreen = kPresetHeight,
                            .totalKnife_Red = kKnivesASide,
                            .totalKnife_Blue = kKnivesASide,
                            .RandomRotation = look.steps,
                            .RandomLevels = look.presets,
                            .woodHitSfx = &kWoodSound,
                            .WoodSplatParticleRed = woodChips(kRed),
                            .WoodSplatParticleBlue = woodChips(kBlue)});
    };
}

/// Each side's half of the table, tinted its colour.
void addHalves(Scene& scene) {
    for (const Side side : {Side::Red, Side::Blue}) {
        Object& half = scene.create({.size = Vec2{kCameraSize * Screen::kWidestWindow},
                                     .angle = facing(side),
                                     .pivot = {0.5f, 1},
                                     .order = -5});
        half.add<Shape>({.colour = groundOf(side).withAlpha(0.5f)});
        half.add<OverBars>();
    }
}

KnifeRow& addRow(Object& hud, Side side, bool blue) {
    const float end = -endOf(side);
    Object& row = hud.child(
        {.name = blue ? "Blue knives" : "Red knives", .at = kRowAt * end, .angle = facing(side)});
    const CounterPieces pieces{.knifeIcon =
                                   [](Object& icon) {
                                       icon.setSize(kIconSize);
                                       icon.add<Sprite>({.picture = "knifehit/knife_icon"});
                                   },
                               .spacing = kIconStep,
                               .brokenPicture = "knifehit/knife_broken",
                               .activeColor = colourOf(side),
                               .deactiveColor = kInk.withAlpha(0.25f),
                               .FailedShotsColor = kWhite};
    if (blue) return row.add<KnifeCounter_Bue>(pieces);
    return row.add<KnifeCounter>(pieces);
}

/// Says who took a log, to each person: on a card of the taker's colour, between the halves.
Ref<Object> addLogTaken(Object& hud, std::optional<Side> taker) {
    constexpr float kReach = 150;
    const std::string words = !taker                ? "Nobody takes the log"
                              : *taker == Side::Red ? "Red takes the log"
                                                    : "Blue takes the log";
    Object& caption = hud.child({.name = "Log taken", .active = false});
    const bool both = kit::personAt(Side::Red) && kit::personAt(Side::Blue);
    for (const Side reader : {Side::Red, Side::Blue}) {
        if (!kit::personAt(reader)) continue;
        Object& card = kit::card(caption,
                                 {.at = {0, both ? kReach * endOf(reader) : 0},
                                  .size = {700, 150},
                                  .angle = kit::readingAngle(reader)},
                                 taker ? colourOf(*taker) : kSun);
        kit::text(card, words, {.size = 72, .colour = kCream, .width = 640, .outline = 9});
    }
    return caption;
}

Timer_Knifehit& addCountdown() {
    Object& canvas = addCanvas("Countdown", {.order = kit::kCountdownOrder});
    canvas.add<AudioSource>();
    Label& number = kit::countBadge(canvas, kCountdownSize);
    Object& panel = *number.object().parent();
    // It keeps touches off the log while it counts.
    panel.add<Control>();
    return canvas.add<Timer_Knifehit>({.panel = panel,
                                       .Timer_Text = number,
                                       .TimerBeep = &sounds::kBeep,
                                       .Whistle = &sounds::kWhistle});
}

void buildMatch(Scene& scene) {
    kit::seat({.blue = !Menu_Knifehit::AI_mode});
    kit::backdrop(kCream, kCameraSize);
    addHalves(scene);
    scene.create({.name = "SoundManager_KnifeHit"})
        .add<SoundManager_KnifeHit>({.btnSfx = &sounds::kClick, .timeSfx = &sounds::kBeep});
    Object& hud = addCanvas();
    addRow(hud, Side::Red, false);
    addRow(hud, Side::Blue, true);

    std::vector<Template> targets;
    for (TargetLook& look : targetLooks()) targets.push_back(targetOf(std::move(look)));
    scene.create({.name = "GamePlayManager"})
        .add<GamePlayManager>(
            {.circlePrefabs = std::move(targets),
             .circleSpawnPoint = scene.create({.name = "Target"}),
             .knifePrefab_Red = knifeOf(Side::Red),
             .knifePrefab_Blue = knifeOf(Side::Blue),
             .Levelknife = presetKnife,
             .KnifeSpawnPoint_Red = scene.create({.name = "Red knife", .at = {0, -kKnifeReach}}),
             .KnifeSpawnPoint_Blue = scene.create(
                 {.name = "Blue knife", .at = {0, kKnifeReach}, .angle = facing(Side::Blue)}),
             .MoveCircleAfterRounds = scene.create({.name = "Gone", .at = kTargetLeavesTo}),
             .Red_ScoreText = kit::scoreBadge(hud, Side::Red, kScoreAt),
             .Blue_ScoreText = kit::scoreBadge(hud, Side::Blue, -kScoreAt),
             .redpanel = kit::winPanel(Side::Red).panel,
             .Bluepanel = kit::winPanel(Side::Blue).panel,
             .drawpanel = kit::drawPanel().panel,
             .logTaken = {addLogTaken(hud, Side::Red), addLogTaken(hud, Side::Blue),
                          addLogTaken(hud, std::nullopt)},
             .stageSfx = &kStageSound});
    addCountdown();
    kit::exitButton(hud, kExitAt, Timer_Knifehit::ExitButton);
}

} // namespace

void defineScenes(Scene& scene) {
    scene.define(kGame.firstScene, buildModeMenu);
    scene.define(kLevelScene, buildLevelScreen);
    scene.define(kPlayScene, buildMatch);
}

} // namespace vantorel::knifehit
