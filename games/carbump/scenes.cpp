/*
 * Builds the menu and the play scene, the latter anew for each round. The play scene first settles
 * from the menu's mode who is seated, since later pieces ask for it, then lays the arena, adds
 * both cars through one function that turns its places and angles by side, and last adds the match
 * objects, which take references to the cars' parts. The field is measured in world units and the
 * sticks, badges and cards in the canvas's much larger ones.
 */
#include "games/carbump/computer.h"
#include "games/carbump/game.h"
#include "games/carbump/looks.h"
#include "games/carbump/match.h"
#include "games/carbump/sounds.h"

namespace vantorel::carbump {
namespace {

/// A unit is 172 pixels: the arena fits between the exit and the scores, at the middle of the
/// screen's sides.
constexpr float kCameraSize = 960.0f / 172;
/// Where the cars can drive, inside the tyres: small enough that a car is a fifth of its width.
constexpr Rect kPlayArea{{-1.8f, -1.95f}, {1.8f, 1.95f}};
// The tyres' centres run this far outside the play area, so their inner edges lie about on its
// border.
constexpr float kTyreRadius = 0.2f;
constexpr float kWallThickness = 2;
/// A pale floor, so that the cars and their crashes stand out against it.
constexpr Colour kFloorColour = rgb(0xE8EBF7);
constexpr Colour kLineColour = rgb(0xAEB5DC);
constexpr Colour kSmokeColour = rgb(0x8A91C4);
constexpr Colour kTyreColour = rgb(0x34374F);

// In units a second: the computer multiplies it by the physics step to get the reach of one step.
// `kFullSpeed` in looks.cpp is the same figure, so changing only one shifts the speed at which the
// exhaust puffs most.
constexpr float kSpeed = 3;
constexpr float kBumpPower = 0.3f;
/// A car slides only a little when it is pushed.
constexpr float kCarDrag = 4;
constexpr Vec2 kCarSize{0.64f, 0.9f};
// The car's rear then lies at 1.4 + 0.45 = 1.85, which leaves 0.1 to the wall at 1.95.
constexpr float kStartY = 1.4f;
/// Each car starts a little to its own right, so the two do not face each other nose to nose: a car
/// that drives straight ahead passes beside the other, and can turn in on its side.
constexpr float kStartX = 0.4f;
/// The head is the round front of the car; the body trigger reaches a little past the car's sides
/// and rear, so that a head stopped against them is inside it, and stops short of the head.
constexpr float kHeadY = 0.2f;
// The head ends at 0.2 + 0.24 = 0.44, just within the picture's nose at 0.45 and well ahead of the
// chassis, whose front is at 0.14, so the head meets things first. The computer keeps blue's body
// 0.24 + 0.12 = 0.36 from the centre of red's head, so a larger radius makes it swerve earlier.
constexpr float kHeadRadius = 0.24f;
constexpr Vec2 kChassisSize{0.5f, 0.56f};
constexpr Vec2 kChassisCentre{0, -0.14f};
// The trigger runs from -0.47 to 0 along the car and the chassis from -0.42 to 0.14, so it sticks
// out 0.05 at the rear and, being 0.6 wide against 0.5, 0.05 at each side. Without that margin a
// head stopped by the chassis would touch the trigger's edge but not enter it.
constexpr Vec2 kBodySize{0.6f, 0.47f};
constexpr Vec2 kBodyCentre{0, -0.235f};

constexpr float kStickY = 640;
constexpr float kCountdownScale = 0.6f;
// Drawn above the ground at -4, the arena at -3 and the car shadows at 1, and below the crash
// marks at 5.
constexpr int kCarOrder = 2;
constexpr int kMarkOrder = 5;

/// Grows in and fades out at the place of a crash.
class Flash : public Component {
public:
    void onStart() override {
        object().setScale(0.4f);
        scaleTo(object(), 1, 0.12);
        fadeTo(object(), 0, 0.6).ease(ease::inQuad);
        // Removal comes as the fade ends. The stars of a crash are given 0.5 s, so they are over
        // by then; if they lasted longer than 0.6 s they would be cut off with the object.
        destroy(object(), 0.6);
    }
};

// What a head leaves where it bumps, handed to its `SpawnHitmark_CarBump` as a builder.
void buildSpark(Object& spark) {
    spark.order = kMarkOrder;
    spark.add<Particles>({.picture = "shell/star",
                          .colours = {kSun, kWhite},
                          .burst = 10,
                          .seconds = 0.2f,
                          .variety = 0.3f,
                          .speed = 6,
                          .size = 0.24f,
                          .spin = 400});
    spark.add<SparkPositionSet>();
}

// The body's counterpart of the spark. Sound and `Flash` start with the object, and `Flash` also
// removes it, so nothing else has to clear it away.
void buildCrash(Object& crash) {
    crash.order = kMarkOrder;
    crash.setSize({1.2f, 1.2f});
    crash.add<Sprite>({.picture = "carbump/impact"});
    crash.add<Particles>({.picture = "shell/star",
                          .colours = {kSun, kWhite, kCream},
                          .burst = 16,
                          .seconds = 0.5f,
                          .speed = 5,
                          .size = 0.3f,
                          .spin = 300,
                          .drag = 3});
    crash.add<AudioSource>({.clip = &kCrash, .playOnEnable = true});
    crash.add<Flash>();
}

void buildMenu(Scene& scene) {
    // The component comes first because its handlers go into the kit's menu. The slider that comes
    // back must be stored, for `SetBotMode` reads the level from it.
    auto& menu = scene.add<Manager_CarBump>();
    menu.slider = kit::menuWithLevels(kGame,
                                      {.howToPlay = "Ram the other car's side. Five wins.",
                                       .twoPlayers = menu.handler(&Manager_CarBump::StartGame),
                                       .back = menu.handler(&Manager_CarBump::BactoGameSelection)},
                                      menu.handler(&Manager_CarBump::SetBotMode))
                      .slider;
}

/// Each side's half of the ground in its colour, and the tyre-walled arena between them.
void addArena(Scene& scene) {
    for (const Side side : {Side::Red, Side::Blue}) {
        // The pivot in the middle of the top edge hangs the square from the centre of the field,
        // so turning it by the side's angle makes it cover that side's half.
        Object& ground = scene.create({.size = Vec2{12 * Screen::kWidestWindow},
                                       .angle = facing(side),
                                       .pivot = {0.5f, 1},
                                       .order = -4});
        ground.add<Shape>({.colour = colourOf(side)});
        ground.add<OverBars>();
    }
    // Two radii on each side take in whole tyres: 3.6 by 3.9 becomes 4.4 by 4.7.
    const Rect rim = kPlayArea.grown(2 * kTyreRadius);
    Object& arena = scene.create({.name = "Arena", .size = rim.grown(0.1f).size(), .order = -3});
    arena.add<Shape>({.colour = kNight, .radius = 0.4f, .outline = 0.05f, .shadow = {0, -0.08f}});
    arena.child({.size = rim.size()}).add<Shape>({.colour = kFloorColour, .radius = 0.3f});
    arena.child({.size = kPlayArea.size()})
        .add<Sprite>(
            {.picture = "shell/dot", .colour = kLineColour.withAlpha(0.6f), .tile = {0.4f, 0.4f}});
    arena.child().add<Line>({.points = {{kPlayArea.min.x, 0}, {kPlayArea.max.x, 0}},
                             .width = 0.05f,
                             .colour = kLineColour,
                             .dash = 0.25f,
                             .gap = 0.15f});
    arena.child().add<Line>({.points = arc({}, 0.6f, 0, 360, 40),
                             .width = 0.05f,
                             .colour = kLineColour,
                             .closed = true});

    // Tyres stacked all round; the walls behind them are what the heads bounce off.
    const Rect ring = kPlayArea.grown(kTyreRadius);
    const Vec2 span = ring.size();
    // The ring through the tyres' centres is 4.0 by 4.3, which gives 10 tyres across and, from
    // 10.75 rounded, 11 along. Dividing the span by the rounded count then spreads them evenly,
    // about 0.39 apart on the long sides.
    const int across = static_cast<int>(std::round(span.x / (2 * kTyreRadius)));
    const int along = static_cast<int>(std::round(span.y / (2 * kTyreRadius)));
    std::vector<Vec2> spots;
    // Each row stops one short of its far corner, and the next side starts there, so every corner
    // gets a single tyre. The bottom runs rightwards from the left corner, the right side upwards,
    // and the negated `x` and `y` run the top leftwards and the left side downwards. The negation
    // works only while the play area is centred on the origin.
    for (int i = 0; i < across; ++i) {
        const float x = ring.min.x + span.x * static_cast<float>(i) / static_cast<float>(across);
        spots.push_back({x, ring.min.y});
        spots.push_back({-x, ring.max.y});
    }
    for (int i = 0; i < along; ++i) {
        const float y = ring.min.y + span.y * static_cast<float>(i) / static_cast<float>(along);
        spots.push_back({ring.max.x, y});
        spots.push_back({ring.min.x, -y});
    }
    for (const Vec2 spot : spots) {
        // Slightly wider than two radii, so neighbouring tyres overlap a little and show no gaps.
        Object& tyre = arena.child({.at = spot, .size = Vec2{2.1f * kTyreRadius}, .order = 1});
        tyre.add<Shape>({.colour = kTyreColour, .radius = kRound, .outline = 0.035f});
        tyre.child({.size = Vec2{0.9f * kTyreRadius}})
            .add<Shape>({.colour = kNight.lighter(0.35f), .radius = kRound, .outline = 0.03f});
    }
    // Shifting each wall out by half its thickness puts its inner face on the play area's edge:
    // the left one is centred at -1.8 - 1 = -2.8 and ends at -1.8. Their length of 20 makes them
    // overlap beyond the corners, so no opening is left there.
    for (const auto& [size, centre] : std::initializer_list<std::pair<Vec2, Vec2>>{
             {{kWallThickness, 20}, {kPlayArea.min.x - kWallThickness / 2, 0}},
             {{kWallThickness, 20}, {kPlayArea.max.x + kWallThickness / 2, 0}},
             {{20, kWallThickness}, {0, kPlayArea.min.y - kWallThickness / 2}},
             {{20, kWallThickness}, {0, kPlayArea.max.y + kWallThickness / 2}}}) {
        scene.create({.name = kBoundaryName}).add<Collider>({.form = Form::box(size, centre)});
    }
}

// What `buildMatch` needs from a finished car to wire up the bot and the match. These are plain
// references into the scene's objects, meant for use while the scene is being built.
struct CarParts {
    Car_CarBump& car;
    JoystickPlayerExample& driver;
    FixedJoystick& stick;
    Collider& body;
    Collider& head;
};

// Builds one car in the order its parts need each other: the driver takes the stick and both
// engine sounds, `Car_CarBump` takes the driver and the shadow, and the looks, body and head take
// the car.
CarParts addCar(Scene& scene, Object& hud, Side side) {
    const bool red = side == Side::Red;
    // A factor of 1 gives {-0.4, 1.4} and -1 gives {0.4, -1.4}, so the two starts are a half turn
    // apart about the centre.
    const Vec2 start = Vec2{-kStartX, kStartY} * endOf(side);
    Object& car = scene.create({.name = red ? "Red car" : "Blue car",
                                .tag = red ? kRedCarTag : kBlueCarTag,
                                .at = start,
                                .size = kCarSize,
                                .angle = facing(side),
                                .order = kCarOrder});
    Object& look = car.child({.name = "Look", .size = kCarSize});
    look.add<Sprite>({.picture = painted("carbump/car", colourOf(side))});
    // Sits at the rear edge, -0.45, and blows backwards. No rate is given here, as `CarLooks` sets
    // it every frame from the speed.
    auto& exhaust = car.child({.name = "Exhaust", .at = {0, -kCarSize.y / 2}, .order = -1})
                        .add<Particles>({.colour = kSmokeColour.withAlpha(0.6f),
                                         .seconds = 0.45f,
                                         .speed = 0.9f,
                                         .angle = -90,
                                         .spread = 50,
                                         .size = 0.1f,
                                         .growth = 2.6f,
                                         .drag = 2});
    // With its rotation fixed, a collision can push the car but not turn it, so the heading stays
    // what its driver set.
    car.add<Body>({.drag = kCarDrag, .fixedRotation = true});
    car.add<Collider>({.form = Form::box(kChassisSize, kChassisCentre)});
    // Both engine loops play from the start, so changing from one to the other is a matter of
    // muting. This one begins silent and the idle one heard; the bot mutes both and lets this one
    // back in at its first choice.
    auto& driving =
        car.child({.name = "Engine"})
            .add<AudioSource>(
                {.clip = &kDrivingEngine, .loop = true, .mute = true, .playOnEnable = true});
    auto& idling =
        car.child({.name = "Idle"})
            .add<AudioSource>({.clip = &kIdleEngine, .loop = true, .playOnEnable = true});

    Object& shadow = scene.create({.name = "Car shadow", .size = kCarSize + 0.04f, .order = 1});
    shadow.add<Shape>({.colour = kInk.withAlpha(0.2f), .radius = 0.28f});
    shadow.drawnInStepWith = car;

    FixedJoystick& stick = kit::stick<FixedJoystick>(hud, side, {0, kStickY * endOf(side)});
    auto& driver = car.add<JoystickPlayerExample>({.speed = kSpeed,
                                                   .variableJoystick = stick,
                                                   .movecarsound = driving,
                                                   .startcarsound = idling});
    auto& self = car.add<Car_CarBump>({.obj = shadow,
                                       .ParentCanvas = hud,
                                       .playerExample = driver,
                                       .startPos = start,
                                       .rotaion = facing(side)});

    car.add<CarLooks>({.car = self, .driver = driver, .look = look, .exhaust = exhaust});

    Object& body = car.child({.name = "Body"});
    // A trigger notices a head without holding it back; the chassis does the stopping.
    auto& bodyShape =
        body.add<Collider>({.form = Form::box(kBodySize, kBodyCentre), .trigger = true});
    body.add<Body_CarBump>(self);
    body.add<SpawnHitmark_CarBump>({.hitMark = buildCrash, .side = body});

    // An empty marker at the head's own place, given to the head as `followTransform`. Both use
    // `kHeadY`, so move them together.
    Object& front = car.child({.name = "Front", .at = {0, kHeadY}});
    Object& head =
        car.child({.name = red ? kRedHeadName : "BlueHead", .tag = kHeadTag, .at = {0, kHeadY}});
    auto& headShape = head.add<Collider>({.form = Form::circle(kHeadRadius)});
    auto& sound = head.add<AudioSource>();
    head.add<Head_CarBump>(
        {.car = self,
         .bumpPower = kBumpPower,
         .followTransform = front,
         .partical = head.add<SpawnHitmark_CarBump>({.hitMark = buildSpark, .side = head}),
         .joystickSetterExample = driver,
         .score = kit::scoreBadge(hud, side, {474, 90 * endOf(side)}),
         .audiosource = sound,
         .carbumpinginboundry = &kTyreThud,
         .carbumpinginHead = &kHeadBump});
    return {self, driver, stick, bodyShape, headShape};
}

/// "Round 2" and on, once to each person.
Object& addRoundNumber(Object& hud) {
    // Starts inactive because `RoundNumber` writes its labels and sets its hiding timer when it is
    // switched on, and the labels are only added below. `skipCountdown` switches it on, so the
    // first round never shows it.
    Object& holder = hud.child({.name = "Round", .active = false});
    auto& round = holder.add<RoundNumber>();
    for (const Side side : {Side::Red, Side::Blue}) {
        // Where one person plays, it is said once, to that person.
        if (!kit::personAt(side)) continue;
        // With two people the cards lie 92 to either side of the middle, and being 120 high they
        // leave 64 between them. A lone person's card lies in the middle.
        const float reach = kit::personAt(opposite(side)) ? 92 : 0;
        Object& card = holder.child(
            {.at = {0, reach * endOf(side)}, .size = {400, 120}, .angle = facing(side)});
        card.add<Shape>({.colour = kCream,
                         .radius = kRound,
                         .outline = kit::kOutline,
                         .shadow = {0, -10},
                         .shadowColour = kInk});
        round.labels.push_back(kit::text(card, "", {.at = {0, 4}, .size = 64, .width = 340}));
    }
    return holder;
}

void buildMatch(Scene& scene) {
    const Ref<Manager_CarBump>& menu = Manager_CarBump::manager;
    // Blue's seat holds a person unless the menu chose a level, and without a menu object two
    // people play. This comes before the rest because `addRoundNumber` asks who is seated.
    kit::seat({.blue = !menu || menu->botMode == BotMode_CarBump::None});
    kit::backdrop(kNight, kCameraSize);
    addArena(scene);
    Object& hud = addCanvas();
    const CarParts red = addCar(scene, hud, Side::Red);
    const CarParts blue = addCar(scene, hud, Side::Blue);
    // The bot sits on blue's own car, so its `object()` is that car. It is added disabled, and
    // `GameManager_CarBump::onStart` enables it when the mode is not `None`; only then does it
    // switch off blue's stick and controller.
    auto& bot = blue.car.object().add<Bot_CarBump>({.botjoyStick = blue.stick.object(),
                                                    .playerExample = blue.driver,
                                                    .enemy = red.car.object(),
                                                    .body = blue.body,
                                                    .enemyHead = red.head});
    bot.setEnabled(false);

    kit::exitButton(hud, {-474, 0}, [] {
        // The kept menu choice and score are dropped before the shared exit is taken.
        GameManager_CarBump::GobackToGame();
        Timer_Counter::ExitButton();
    });
    // The cars may drive during the count, and it stays clear of them where they start: in the
    // middle, between them.
    Timer_Counter& countdown = kit::countdown({.acrossMiddle = true});
    countdown.TimerCanvas->setScale(kCountdownScale);
    scene.add<GameManager_CarBump>({.bot = bot,
                                    .redCar = red.car,
                                    .blueCar = blue.car,
                                    .redJoystick = red.stick,
                                    .blueJoystick = blue.stick,
                                    .redPlayer = red.driver,
                                    .bluePlayer = blue.driver,
                                    .timerCanvas = countdown.object(),
                                    .roundNumberScript = addRoundNumber(hud),
                                    .SpawnfixedJoystick = [](Object& stick) {
                                        stick.add<FixedJoystick>(
                                            kit::dressAsStick(stick, Side::Red));
                                    }});
    Object& scores = scene.create({.name = "GetScore_CarBump"});
    // The sound source has to be there first, because `GetScore_CarBump::onCreate` looks it up on
    // this object as it is added. In later rounds the score kept from the first is already in
    // place, and this new one gives way to it.
    scores.add<AudioSource>();
    scores.add<GetScore_CarBump>({.Winsclip = &sounds::kWin});
    // The panels belong to this round's scene while the score outlives it, so the score finds them
    // through `Timer_CarBump::instance` at the end of the match.
    scene.add<Timer_CarBump>({.player = red.driver,
                              .player2 = blue.driver,
                              .RedWInPanel = kit::winPanel(Side::Red, false).panel,
                              .BlueWinPanel = kit::winPanel(Side::Blue, false).panel});
}

} // namespace

void defineScenes(Scene& scene) {
    // Ties each scene's name to its builder. The menu loads the play scene by the same
    // `kPlayScene`, so the name is changed in one place.
    scene.define(kGame.firstScene, buildMenu);
    scene.define(kPlayScene, buildMatch);
}

} // namespace vantorel::carbump
