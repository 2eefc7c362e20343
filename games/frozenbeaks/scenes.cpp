#include "games/frozenbeaks/game.h"
#include "games/frozenbeaks/match.h"
#include "games/frozenbeaks/sounds.h"

namespace vantorel::frozenbeaks {
namespace {

/// Half the screen's height, in units: a unit is 128 pixels, and the rink is 8.1 units wide and
/// 9.8 high, small enough that a slide sweeps up a fish or two on its way.
constexpr float kCameraSize = 7.5f;
constexpr float kPixelsPerUnit = 960 / kCameraSize;
constexpr Colour kIce = rgb(0xDDF3FF);
/// The snow bank round the rink.
constexpr Colour kBank = rgb(0xA9D4EE);

constexpr int kCrackOrder = 1;
constexpr int kShadowOrder = 2;
constexpr int kHoleOrder = 3;
constexpr int kFishOrder = 5;
constexpr int kPenguinOrder = 7;
constexpr int kEffectOrder = 9;

constexpr float kStartY = 3.5f;
constexpr Vec2 kPenguinSize{1.25f, 1.5f};
/// A penguin reaches a little beyond its picture, flippers and belly: a slide sweeps up the fish
/// that it passes close by, not only those it runs over.
constexpr float kPenguinRadius = 0.8f;
/// The picture's feet stand this far below its middle.
constexpr float kFeetY = -0.62f;
constexpr float kFootX = 0.25f;
constexpr Vec2 kFootSize{0.36f};
/// Twice the shadow's size on the ice.
constexpr Vec2 kPenguinShadowSize{1.9f, 2.1f};

/// A fish on the ice is 0.3 of this.
constexpr Vec2 kFishSize{3, 1.5f};
/// A fish can be eaten from a little way off: its reach is two thirds longer than its picture
/// and a third higher.
constexpr Vec2 kFishReach{4.95f, 2.03f};
constexpr Vec2 kTailSize{1.1f, 1.3f};
constexpr Vec2 kFishShadowSize{0.8f, 0.36f};
constexpr Vec2 kShadowOffset{0.1f, -0.14f};

/// The hole lies on the middle line, between the two ends, but off to one side: a penguin
/// crossing the ice from end to end or wall to wall passes it by more often than not.
constexpr Vec2 kHoleAt{1.8f, 0};
constexpr Vec2 kHoleSize{2.4f, 2.2f};
constexpr float kHoleRadius = 0.4f;

/// On the bank at each player's own end, the stick sits to the right and the score to the left.
/// The exit lies between blue's.
constexpr float kBankY = -795;
constexpr Vec2 kStickPlace{300, kBankY};
constexpr Vec2 kScorePlace{-300, kBankY};
constexpr Vec2 kExitPlace{0, -kBankY};

/// The penguin's picture, and its feet, which the animator moves.
struct PenguinLook {
    Object& look;
    Object& leftFoot;
    Object& rightFoot;
};

void poseFeet(const PenguinLook& parts, float stride) {
    parts.leftFoot.setLocalPosition(Vec2{-kFootX, kFeetY + stride});
    parts.rightFoot.setLocalPosition(Vec2{kFootX, kFeetY - stride});
}

constexpr float kTau = 6.2831853f;

/// Idle breathes, walking waddles, sliding lies flat with the feet tucked, a fall spins down the
/// hole and a win hops.
Animator& addAnimations(Object& penguin, const PenguinLook& parts) {
    auto& animator = penguin.add<Animator>();
    animator
        .state({.name = animation::kIdle,
                .seconds = 1.6,
                .loops = true,
                .pose =
                    [parts](float t) {
                        const float breath = 0.03f * std::sin(kTau * t);
                        parts.look.setScale(Vec2{1 + breath, 1 - breath});
                        parts.look.setLocalAngle(0);
                        parts.look.setLocalPosition(Vec2{});
                        poseFeet(parts, 0);
                    }})
        .state({.name = animation::kWalk,
                .seconds = 0.36,
                .loops = true,
                .pose =
                    [parts](float t) {
                        const float swing = std::sin(kTau * t);
                        parts.look.setLocalAngle(8 * swing);
                        parts.look.setScale(1);
                        parts.look.setLocalPosition(Vec2{0, 0.03f * std::abs(swing)});
                        poseFeet(parts, 0.12f * swing);
                    }})
        .state({.name = animation::kSlide,
                .seconds = 0.5,
                .loops = true,
                .pose =
                    [parts](float t) {
                        parts.look.setLocalAngle(3 * std::sin(kTau * t));
                        parts.look.setScale(Vec2{0.9f, 1.12f});
                        parts.look.setLocalPosition(Vec2{});
                        poseFeet(parts, -0.08f);
                    }})
        .state({.name = animation::kFall,
                .seconds = 1.8,
                .pose =
                    [parts](float t) {
                        parts.look.setLocalAngle(-540 * t * t);
                        parts.look.setScale(1);
                        poseFeet(parts, 0.1f * std::sin(3 * kTau * t));
                    }})
        .state({.name = animation::kWin, .seconds = 0.5, .loops = true, .pose = [parts](float t) {
                    const float hop = std::abs(std::sin(kTau * t / 2));
                    parts.look.setLocalPosition(Vec2{0, 0.3f * hop});
                    parts.look.setScale(Vec2{1 - 0.06f * hop, 1 + 0.08f * hop});
                    parts.look.setLocalAngle(10 * std::sin(kTau * t));
                    poseFeet(parts, 0);
                }});
    // The slide holds while its flag is up; the others follow their triggers. A winner's hop
    // comes after the idle that the end of the match asks of both.
    animator.rule({.to = animation::kFall, .trigger = animation::kFall})
        .rule({.to = animation::kSlide, .flag = animation::kSlide})
        .rule({.to = animation::kIdle, .trigger = animation::kIdle})
        .rule({.to = animation::kWin, .trigger = animation::kWin})
        .rule({.to = animation::kWalk, .trigger = animation::kWalk});
    return animator;
}

struct Penguin {
    Object& body;
    Animator& animator;
    Trail& trail;
};

Penguin addPenguin(Scene& scene, Side side) {
    const bool red = side == Side::Red;
    Object& penguin = scene.create({.name = red ? kPlayer1 : kPlayer2,
                                    .at = {0, kStartY * endOf(side)},
                                    .angle = facing(side),
                                    .order = kPenguinOrder,
                                    .active = false});
    penguin.add<Body>({.fixedRotation = true});
    penguin.add<Collider>({.form = Form::circle(kPenguinRadius)});
    penguin.add<AudioSource>();
    auto& trail =
        penguin.child({.name = "Trail", .order = -3})
            .add<Trail>({.seconds = 0.5, .width = 0.7f, .colour = rgb(0x7FC8EC).withAlpha(0.75f)});
    trail.emitting = false;

    Object& look = penguin.child({.name = "Look"});
    const auto foot = [&look](float x) -> Object& {
        Object& object = look.child({.at = {x, kFeetY}, .size = kFootSize, .order = -1});
        object.add<Sprite>({.picture = "frozenbeaks/foot"});
        return object;
    };
    const PenguinLook parts{look, foot(-kFootX), foot(kFootX)};
    look.child({.size = kPenguinSize})
        .add<Sprite>({.picture = painted("frozenbeaks/penguin", colourOf(side))});

    Object& shadow =
        scene.create({.name = "Penguin shadow", .size = kPenguinShadowSize, .order = kShadowOrder});
    auto& soft = shadow.add<Sprite>({.picture = "shell/shadow", .colour = kWhite.withAlpha(0.6f)});
    shadow.add<FrozenBeaks_ShadowController>(
        {.player = penguin, .offset = kShadowOffset, .shadowRenderer = soft});
    shadow.drawnInStepWith = penguin;
    return {penguin, addAnimations(penguin, parts), trail};
}

FrozenBeaks_PenguinController& seat(Object& hud, const Penguin& penguin, Side side) {
    const float turn = -endOf(side);
    auto& stick = kit::stick<FrozenBeaks_PenguinJoystick>(hud, side, kStickPlace * turn);
    return penguin.body.add<FrozenBeaks_PenguinController>({.joystick = stick,
                                                            .animator = penguin.animator,
                                                            .trail = penguin.trail,
                                                            .fallClipAudio = &kFallSound});
}

Object& addHole(Scene& scene) {
    Object& hole = scene.create(
        {.name = "Hole", .tag = kHoleTag, .at = kHoleAt, .size = kHoleSize, .order = kHoleOrder});
    hole.add<Sprite>({.picture = "frozenbeaks/hole"});
    hole.add<Collider>({.form = Form::circle(kHoleRadius), .trigger = true});
    hole.add<AudioSource>();
    hole.child({.name = "Splash", .order = 5})
        .add<Particles>({.picture = "frozenbeaks/drop",
                         .burst = 10,
                         .seconds = 0.7f,
                         .speed = 3,
                         .radius = 0.3f,
                         .size = 0.34f,
                         .growth = 0.5f,
                         .gravity = {0, -3},
                         .drag = 1.5f,
                         .playOnEnable = false});
    hole.child({.name = "Ice chips", .order = 4})
        .add<Particles>({.picture = "frozenbeaks/chip",
                         .burst = 5,
                         .seconds = 0.7f,
                         .speed = 1.8f,
                         .radius = 0.6f,
                         .size = 0.22f,
                         .growth = 0.6f,
                         .spin = 200,
                         .drag = 2,
                         .playOnEnable = false});
    return hole;
}

/// Faint cracks in the ice, and a ring of thin ice round the hole.
void addIce(Scene& scene) {
    Object& ice = scene.create({.name = "Ice", .order = kCrackOrder});
    ice.child({.at = kHoleAt, .size = Vec2{3.6f, 3.3f}})
        .add<Shape>({.colour = rgb(0xC4E8FA), .radius = 1.65f});
    const Colour crack = rgb(0xA9DBF3);
    const std::vector<std::vector<Vec2>> cracks{
        {{-3.04f, 4.48f}, {-2.08f, 4.08f}, {-1.76f, 3.36f}, {-0.96f, 3.12f}},
        {{3.12f, -4.16f}, {2.32f, -3.68f}, {2.00f, -2.88f}},
        {{-3.28f, -1.76f}, {-2.56f, -1.44f}, {-2.32f, -0.72f}},
        {{3.36f, 2.08f}, {2.64f, 1.60f}, {1.92f, 1.84f}, {1.52f, 1.28f}},
        {{-0.96f, -5.44f}, {-0.32f, -4.96f}, {0.48f, -5.20f}}};
    // Drawn for a larger rink, and drawn in to fit this one.
    constexpr float kFit = 0.8f;
    for (std::vector<Vec2> points : cracks) {
        for (Vec2& point : points) point *= kFit;
        ice.child().add<Line>({.points = points, .width = 0.08f, .colour = crack});
    }
    // Glints where the ice is polished: a long streak and a short one beside it.
    constexpr std::array kGlints{Vec2{-2.2f, 2.7f}, Vec2{2.1f, -2.3f}, Vec2{-1.9f, -4.5f},
                                 Vec2{2.2f, 4.8f}, Vec2{1.3f, 1.9f}};
    constexpr float kGlintTurn = 35;
    const Vec2 beside = direction(kGlintTurn + 90) * 0.3f;
    for (const Vec2 at : kGlints) {
        for (const auto& [offset, length] : {std::pair{Vec2{}, 1.5f}, std::pair{beside, 0.6f}}) {
            ice.child({.at = at * kFit + offset, .size = {length, 0.15f}, .angle = kGlintTurn})
                .add<Shape>({.colour = kWhite.withAlpha(0.7f), .radius = kRound});
        }
    }
}

void buildFish(Object& fish) {
    fish.name = "Fish";
    fish.tag = kFishTag;
    fish.order = kFishOrder;
    fish.setSize(kFishSize);
    fish.add<Sprite>({.picture = "frozenbeaks/fish"});
    Object& tail = fish.child({.name = "Tail",
                               .at = {-kFishSize.x * 0.42f, 0},
                               .size = kTailSize,
                               .pivot = {0.92f, 0.5f},
                               .order = -1});
    tail.add<Sprite>({.picture = "frozenbeaks/tail"});
    fish.add<Collider>({.form = Form::capsule(kFishReach), .trigger = true}).setEnabled(false);
    fish.add<FrozenBeaks_Fish>({.tail = tail, .IsDestroy = false}).setEnabled(false);
}

void buildFishShadow(Object& shadow) {
    shadow.name = "Fish shadow";
    shadow.order = kShadowOrder;
    shadow.setSize(kFishShadowSize);
    auto& soft = shadow.add<Sprite>({.picture = "shell/shadow", .colour = kWhite.withAlpha(0.7f)});
    shadow
        .add<FrozenBeaks_ShadowController>(
            {.offset = kShadowOffset * 0.5f, .fish = true, .shadowRenderer = soft})
        .setEnabled(false);
}

void buildBump(Object& bump) {
    bump.order = kEffectOrder;
    bump.setSize(Vec2{1.2f});
    bump.setAngle(random().real(0, 360));
    bump.add<Sprite>({.picture = "frozenbeaks/bump"});
    bump.add<AudioSource>({.clip = &kBumpSound, .playOnEnable = true});
}

void addMenus(FrozenBeaks_Manager& match) {
    const kit::Menus menus = kit::menuWithLevels(
        kGame,
        {.howToPlay = "Drag to waddle, let go to slide. Eat 30 fish first, and mind the hole!",
         .computer = match.handler(&FrozenBeaks_Manager::PlayAimode, true),
         .back = match.handler(&FrozenBeaks_Manager::Exit)},
        match.handler(&FrozenBeaks_Manager::StartCountdown));
    menus.modePanel.find("Two players")
        ->get<Button>()
        .clicked.connect(match, inOrder(match.handler(&FrozenBeaks_Manager::PlayAimode, false),
                                        match.handler(&FrozenBeaks_Manager::StartCountdown)));
    menus.levelPanel.find("Play")->get<Button>().clicked.connect(
        menus.levelPanel, [&panel = menus.levelPanel] { panel.setActive(false); });
    menus.slider.changed.connect(match, [&match](float) { match.ChangeDifficulty(); });
    match.modePanel = menus.modePanel;
    match.difficultySlider = menus.slider;
}

/// Over the world, the bank round the rink, which hides a penguin on its way back from the hole
/// until it comes out onto the ice.
void addBank(Object& hud) { kit::bank(hud, kRink.size() * kPixelsPerUnit, kBank); }

Object& addCountdown() {
    Object& panel = addCanvas("Countdown", {.order = kit::kCountdownOrder});
    auto& number = panel.child({.size = {440, 440}}).add<Sprite>({.picture = "shell/three"});
    panel.add<FrozenBeaks_Countdown>({.counts = {"shell/three", "shell/two", "shell/one"},
                                      .number = number,
                                      .beep = &sounds::kBeep});
    panel.setActive(false);
    return panel;
}

void buildRace(Scene& scene) {
    kit::backdrop(kBank, kCameraSize);
    addCanvas("Rink", {.order = -9})
        .child({.size = kRink.size() * kPixelsPerUnit})
        .add<Shape>({.colour = kIce});
    addIce(scene);
    Object& hole = addHole(scene);
    scene.add<FrozenBeaks_ScreenEdgeColliders>();
    auto& match =
        scene.add<FrozenBeaks_Manager>({.fishPrefab = buildFish,
                                        .fishShadowPrefab = buildFishShadow,
                                        .collisionEffect = buildBump,
                                        .holePosition = hole,
                                        .CurrentDifficultyLevel = BotDifficultyLevel::Normal,
                                        .startClip = &sounds::kWhistle,
                                        .spawnClip = &kPlopSound});
    match.object().add<AudioSource>();

    const Penguin red = addPenguin(scene, Side::Red);
    const Penguin blue = addPenguin(scene, Side::Blue);
    Object& hud = addCanvas();
    addBank(hud);
    match.player1 = seat(hud, red, Side::Red);
    match.player2 = seat(hud, blue, Side::Blue);
    blue.body
        .add<FrozenBeaks_BotController>({.animator = blue.animator,
                                         .trail = blue.trail,
                                         .holePosition = hole,
                                         .fallClipAudio = &kFallSound})
        .setEnabled(false);

    match.redScoreText = kit::scoreBadge(hud, Side::Red, kScorePlace);
    match.blueScore = kit::scoreBadge(hud, Side::Blue, -kScorePlace);
    kit::exitButton(hud, kExitPlace, match.handler(&FrozenBeaks_Manager::Exit));
    match.countDownPanel = addCountdown();
    addMenus(match);
}

} // namespace

void defineScenes(Scene& scene) { scene.define(kGame.firstScene, buildRace); }

} // namespace vantorel::frozenbeaks
