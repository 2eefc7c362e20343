#include "games/donut/game.h"
#include "games/donut/match.h"
#include "games/donut/menus.h"
#include "games/donut/screen.h"
#include "games/donut/sounds.h"

namespace vantorel::donut {
namespace {

/// The ring's scale: its radius is 2.5 units for each.
constexpr float kRingScale = 1.2f;
constexpr float kRimWidth = 0.35f;
/// Where each donut starts, below and above the centre.
constexpr float kStartReach = 2;
constexpr float kDonutRadius = 0.8f;
/// Mass, drag and bounce, which set how far a dash carries: a little under three units.
constexpr float kDonutMass = 1;
constexpr float kDonutDrag = 0.8f;
constexpr float kDonutBounce = 0.9f;
/// The donuts are kept on the floor between the buttons.
constexpr Vec2 kFloorHalf{5.4f, 5.6f};
constexpr float kWallThickness = 2;
constexpr Vec2 kArrowSize{0.9f, 0.6f};
constexpr float kArrowReach = 1.2f;
constexpr float kFlashSize = 2.4f;
/// The icing-pink tray under the floor, a little inside its walls, and the sprinkles strewn on it.
constexpr Vec2 kTraySize{10.5f, 11.1f};
constexpr Colour kTrayColour = rgb(0xFFC4D9);
constexpr int kSprinkles = 70;
constexpr Vec2 kSprinkleSize{0.14f, 0.42f};

// On the screen, in pixels.
constexpr Vec2 kButtonAt{0, 690};
constexpr Vec2 kButtonSize{560, 190};
/// Beside each side's button, off the tray.
constexpr Vec2 kScoreAt{400, -690};
/// In a corner that no donut reaches.
constexpr Vec2 kExitAt{-460, 870};

void buildMenu(Scene& scene) {
    scene.create({.name = kHolderName}).add<ModeSelectController>();
    auto& menu = scene.add<SliderValue>();
    menu.levelSlider =
        kit::menuWithLevels(kGame,
                            {.howToPlay = "Tap to dash the way your donut faces. Bump the other "
                                          "out of the ring!",
                             .twoPlayers = SliderValue::LoadSceneDonut,
                             .back = SliderValue::Gotmenu},
                            menu.handler(&SliderValue::playTheComputer))
            .slider;
}

/// The tray that the ring stands on. Its sprinkles lie on a sunflower spiral, so that they are
/// spread evenly and lie the same in every match, and none lies on the plate.
void addTray(Scene& scene) {
    Object& tray = scene.create({.name = "Tray", .size = kTraySize, .order = -5});
    tray.add<Shape>(
        {.colour = kTrayColour, .radius = 0.6f, .outline = 0.05f, .shadow = {0, -0.1f}});
    tray.child({.size = kTraySize - 0.3f})
        .add<Sprite>(
            {.picture = "shell/dot", .colour = kWhite.withAlpha(0.5f), .tile = {0.4f, 0.4f}});
    constexpr std::array kColours{kSun, kBlue, kGreen, kCream, kRed};
    constexpr float kGoldenTurn = 137.508f;
    const float plate = (kRingRadiusPerScale + kRimWidth) * kRingScale + 0.3f;
    const Vec2 room = kTraySize / 2.0f - 0.4f;
    for (int i = 0; i < kSprinkles; ++i) {
        const float share = (static_cast<float>(i) + 0.5f) / kSprinkles;
        const float turn = kGoldenTurn * static_cast<float>(i);
        const Vec2 at = direction(turn) * std::sqrt(share) * glm::length(room);
        if (glm::length(at) < plate || std::abs(at.x) > room.x || std::abs(at.y) > room.y) continue;
        tray.child({.at = at, .size = kSprinkleSize, .angle = turn * 3})
            .add<Shape>({.colour = kColours[static_cast<std::size_t>(i) % kColours.size()],
                         .radius = kRound,
                         .outline = 0.03f});
    }
}

/// The mat: a round cream plate with a striped edge, and the walls that keep donuts on screen.
Object& addRing(Scene& scene) {
    Object& ring = scene.create({.name = "Ring",
                                 .size = Vec2{2 * kRingRadiusPerScale},
                                 .scale = Vec2{kRingScale},
                                 .order = -3});
    const float across = 2 * kRingRadiusPerScale;
    ring.child({.size = Vec2{across + 2 * kRimWidth / kRingScale}})
        .add<Shape>(
            {.colour = kSun, .radius = kRound, .outline = 0.05f, .shadow = {0.05f, -0.09f}});
    ring.child({.size = Vec2{across}})
        .add<Shape>({.colour = kCream, .radius = kRound, .outline = 0.04f});
    ring.child({.size = Vec2{across - 0.3f}})
        .add<Sprite>({.picture = "shell/dot",
                      .colour = rgb(0xFFD9E8).withAlpha(0.6f),
                      .tile = {0.35f, 0.35f}});
    // The line across the middle, and the two start marks.
    ring.child({.size = {across - 0.4f, 0.05f}})
        .add<Shape>({.colour = kInk.withAlpha(0.15f), .radius = kRound});
    for (const Side side : {Side::Red, Side::Blue}) {
        ring.child({.at = {0, kStartReach / kRingScale * endOf(side)},
                    .size = Vec2{2 * kDonutRadius / kRingScale + 0.1f}})
            .add<Shape>({.colour = colourOf(side).withAlpha(0.18f),
                         .radius = kRound,
                         .outline = 0.03f,
                         .outlineColour = colourOf(side).withAlpha(0.5f)});
    }

    addTray(scene);
    const auto wall = [&](Vec2 size, Vec2 at) {
        scene.create({.name = "Wall", .at = at})
            .add<Collider>({.form = Form::box(size), .bounce = kDonutBounce});
    };
    const float length = 2 * (kFloorHalf.x + kFloorHalf.y);
    wall({kWallThickness, length}, {-kFloorHalf.x - kWallThickness / 2, 0});
    wall({kWallThickness, length}, {kFloorHalf.x + kWallThickness / 2, 0});
    wall({length, kWallThickness}, {0, -kFloorHalf.y - kWallThickness / 2});
    wall({length, kWallThickness}, {0, kFloorHalf.y + kWallThickness / 2});
    return ring;
}

/// The pop where the donuts meet.
void buildFlash(Object& flash) {
    flash.name = "Bump";
    flash.setSize(Vec2{kFlashSize});
    flash.order = 8;
    flash.add<Sprite>({.picture = "donut/pow"});
}

void buildShadow(Object& shadow) {
    shadow.setSize(Vec2{2 * kDonutRadius * 1.02f});
    shadow.order = -1;
    shadow.add<Sprite>({.picture = "donut/shadow", .colour = kWhite.withAlpha(0.22f)});
}

/// A side's dash button, at its end of the screen and turned to face it.
Button& addDashButton(Object& hud, Side side) {
    Button& button = kit::button(hud, "DASH", {},
                                 {.at = kButtonAt * endOf(side),
                                  .size = kButtonSize,
                                  .colour = colourOf(side),
                                  .textSize = 80,
                                  .angle = facing(side)});
    button.object().name = side == Side::Red ? "Red dash" : "Blue dash";
    return button;
}

/// A donut in its colour, with its picture as its first child, an arrow where it faces, and its
/// danger overlay.
DonutController& addDonut(Scene& scene, Side side, Button& button) {
    const bool red = side == Side::Red;
    const Vec2 start{0, kStartReach * endOf(side)};
    Object& home = scene.create(
        {.name = red ? "Red start" : "Blue start", .at = start, .angle = facing(side)});
    Object& donut = scene.create({.name = red ? "Red donut" : "Blue donut",
                                  .tag = red ? kPlayerTag : "",
                                  .at = start,
                                  .angle = facing(side),
                                  .layer = red ? kPlayerLayer : kAILayer});
    Object& picture = donut.child({.name = "Picture", .order = 2});
    picture.child({.size = Vec2{2 * kDonutRadius * 256 / 210}})
        .add<Sprite>({.picture = painted("donut/donut", colourOf(side))});
    Object& warning = picture.child({.size = Vec2{2 * kDonutRadius}, .order = 1});
    Sprite& overlay = warning.add<Sprite>({.picture = "donut/shadow", .colour = kRed.withAlpha(0)});
    donut.child({.name = "Facing", .at = {0, kArrowReach}, .size = kArrowSize, .order = 3})
        .add<Sprite>({.picture = painted("donut/arrow", colourOf(side).lighter(0.2f))});

    donut.add<Body>({.mass = kDonutMass, .drag = kDonutDrag, .spinDrag = 2, .continuous = true});
    donut.add<Collider>({.form = Form::circle(kDonutRadius), .bounce = kDonutBounce});
    donut.add<AudioSource>();
    donut.add<SpriteAlpha>({.spriteRenderer = overlay});
    return donut.add<DonutController>({.resetTransform = home,
                                       .bumpSound = &kBumpSound,
                                       .dashSound = &kDashSound,
                                       .collisionPrefab = buildFlash,
                                       .button = button});
}

Object& addRoundNumber() {
    Object& canvas = addCanvas("Round number", {.order = kit::kCountdownOrder});
    // Between the donuts for one person; with two, each reads it in their own half, just beyond
    // the ring, facing them.
    const bool both = kit::personAt(Side::Red) && kit::personAt(Side::Blue);
    const auto count = [&](Side reader) -> Label& {
        constexpr float kInHalf = 455;
        Object& shown = canvas.child({.name = "Count",
                                      .at = {0, both ? kInHalf * endOf(reader) : 0},
                                      .size = {300, 300},
                                      .angle = kit::readingAngle(reader)});
        return kit::text(shown, "3", {.size = 220, .colour = kSun, .outline = 14});
    };
    const Side reader = kit::personAt(Side::Red) ? Side::Red : Side::Blue;
    canvas.add<RoundNumber>({.countDownImage = {"3", "2", "1"},
                             .countImage = count(reader),
                             .farCountImage = both ? Ref<Label>(count(Side::Blue)) : Ref<Label>{},
                             .Timerbeep = &kCountBeep});
    return canvas;
}

void buildMatch(Scene& scene) {
    kit::seat({.blue = !ModeSelectController::Instance().AI});
    kit::backdrop(kGame.colour);
    Object& ring = addRing(scene);
    Object& hud = addCanvas();
    Button& redButton = addDashButton(hud, Side::Red);
    Button& blueButton = addDashButton(hud, Side::Blue);
    DonutController& red = addDonut(scene, Side::Red, redButton);
    DonutController& blue = addDonut(scene, Side::Blue, blueButton);
    scene.create({.name = "Shadows"})
        .add<DonutShadow>({.balls = {red.object(), blue.object()},
                           .shadowPrefab = buildShadow,
                           .shadowOffset = {0.08f, -0.14f}});

    const kit::ResultPanel result =
        kit::resultPanel({.text = "RED WINS", .colour = kRed, .sound = &sounds::kWin});
    Object& burst = scene.create({.name = "Burst"});
    scene.create({.name = "GameManagerDonut"})
        .add<GameManagerDonut>({.player = red.object(),
                                .ai = blue.object(),
                                .circularRange = ring,
                                .gameOverPanel = result.panel,
                                .gameOverText = result.text,
                                .gameOverCard = result.card,
                                .playerColor = kRed,
                                .aiColor = kBlue,
                                .player1ContolBtn = redButton,
                                .player2ControlBtn = blueButton,
                                .roundNumber = addRoundNumber(),
                                .playerScoreText = kit::scoreBadge(hud, Side::Red, kScoreAt),
                                .aiScoreText = kit::scoreBadge(hud, Side::Blue, -kScoreAt),
                                .burstAudio = burst.add<AudioSource>(),
                                .burstSound = &kBurstSound,
                                .playerDanger = red.object().get<SpriteAlpha>(),
                                .aiDanger = blue.object().get<SpriteAlpha>()});
    kit::exitButton(hud, kExitAt, GameManagerDonut::RestartGame);
}

} // namespace

void defineScenes(Scene& scene) {
    scene.define(kGame.firstScene, buildMenu);
    scene.define(kPlayScene, buildMatch);
}

} // namespace vantorel::donut
