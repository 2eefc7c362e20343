/*
 * Builds the tank game's menu and its two kinds of match, and registers all three under their
 * scene names. The menu's buttons load a match by name, and both match builders share addBattle,
 * which lays out the ground, tanks and rocks, then the controls and scoring, and seats a person at
 * red. The caller then gives blue its driver and gun, so blue is unfinished until that is done.
 * TankPieces and Battle carry references from the shared part to the code that completes it. The
 * seats are chosen before addBattle runs.
 */
#include "games/tank/computer.h"
#include "games/tank/game.h"
#include "games/tank/looks.h"
#include "games/tank/match.h"
#include "games/tank/sounds.h"
#include "games/tank/weapons.h"

namespace vantorel::Tank {
namespace {

/// Half the screen's height, in units: a unit is 160 pixels, and the field is 960 by 1200 of them.
constexpr float kCameraSize = 6;
// 960 pixels over 6 units gives 160. addField needs it because the field is measured in units and
// its canvas shapes in pixels.
constexpr float kPixelsPerUnit = 960 / kCameraSize;
constexpr Colour kSand = rgb(0xF2D9A4);
constexpr Colour kRipple = rgb(0xE3C386);
/// The bank round the field, on which the sticks and the scores lie.
constexpr Colour kBank = rgb(0xD9B372);
/// The sand shows this far beyond the field on every side, so that a tank turned at its edge still
/// stands wholly on it.
constexpr float kSandBeyondField = 0.25f;
// Lower than the shadows' 1, so the ripples lie under everything that stands or moves on the sand.
constexpr int kGroundOrder = -1;
constexpr float kCountdownScale = 0.5f;

constexpr float kStartY = 2;
constexpr Vec2 kHullSize{0.8f, 0.96f};
constexpr Vec2 kBodySize{0.52f, 0.78f};
constexpr Vec2 kTrackSize{0.2f, 0.96f};
// One link is 0.12 long, so a track of 0.96 shows exactly 8 of them.
constexpr Vec2 kTrackLink{0.2f, 0.12f};
// Half of the hull's width of 0.8. The hull is 0.96 long, so its nose and tail reach 0.08 beyond
// this circle.
constexpr float kTankRadius = 0.4f;
/// The turret's picture turns about its dome, which is this share of the way up it.
constexpr Vec2 kTurretSize{0.48f, 0.88f};
// The pivot is 0.355 * 0.88 = 0.31 up the picture, which leaves 0.57 above it. kMuzzle, 0.56 from
// the pivot, is therefore just inside the barrel's tip. Change the picture's size or pivot and the
// muzzle and the barrel's box must move too.
constexpr Vec2 kTurretPivot{0.5f, 0.355f};
constexpr Vec2 kMuzzle{0, 0.56f};
constexpr Vec2 kBarrelSize{0.13f, 0.42f};
// The box runs from 0.32 - 0.21 = 0.11 to 0.53 ahead of the pivot, so it stands out 0.13 beyond
// the tank's circle of 0.4.
constexpr Vec2 kBarrelCentre{0, 0.32f};
constexpr Vec3 kShadowOffset{0.07f, -0.1f, 0};

constexpr Vec2 kShellSize{0.15f, 0.25f};
constexpr float kShellRadius = 0.08f;

constexpr int kRocks = 4;
constexpr float kRockSize = 0.95f;
// Slightly less than half of kRockSize, 0.475, so the solid part ends just inside the picture's
// edge.
constexpr float kRockRadius = 0.45f;

constexpr int kShadowOrder = 1;
constexpr int kRockOrder = 2;
constexpr int kTankOrder = 3;
constexpr int kBulletOrder = 6;
constexpr int kBlastOrder = 7;

// Times both the Shoot state and the flash's tweens, so that the flash has faded when the gun goes
// back to Idle.
constexpr double kFlashSeconds = 0.12;
constexpr double kBlastSeconds = 0.35;

/// From the player's own seat, on the bank at its end: the left stick steers, the right one aims,
/// and the score lies between them. The exit lies beside blue's score.
constexpr Vec2 kHullStick{-360, -800};
constexpr Vec2 kTurretStick{360, -800};
constexpr Vec2 kScorePlace{90, -800};
constexpr Vec2 kExitPlace{90, 800};

/// Light grey puffs at the first hit, thick black smoke from the sixth on.
const std::vector<RateAndColor> kSmokeSteps{{kWhite.withAlpha(0.7f), 2}, {rgb(0xE4E0D8), 4},
                                            {rgb(0xBDB8B0), 6},          {rgb(0x8E8A86), 9},
                                            {rgb(0x5E5C66), 12},         {rgb(0x3A3A44), 16}};

void buildMenu(Scene& /*scene*/) {
    // The buttons only name a scene. defineScenes must register builders under the same two names.
    addAICheckingMenu(kGame, {.howToPlay = "Left stick drives, right stick aims and fires.",
                              .twoPlayers = [] { AIchecking::LoadScence(kTwoPlayerScene); },
                              .play = [] { AIchecking::LoadScence(kComputerScene); }});
}

/// The flash at the muzzle and the bang of a shot.
Animator& addGunLook(Object& turret, Object& firePoint) {
    // It starts transparent and stays in place between shots. Each shot shows this same object
    // again.
    Object& flash = firePoint.child({.name = "Flash", .size = Vec2{0.42f}, .opacity = 0});
    flash.add<Sprite>({.picture = "tank/flash"});
    auto& bang = turret.add<AudioSource>();
    // The references stay good because the animator that keeps this function sits on the turret,
    // and the flash and the audio source belong to that same turret.
    const auto shooting = [&flash, &bang] {
        bang.playOnce(kShotSound);
        // Each shot must reset opacity and scale, since the one before left them at 0 and 1.2.
        flash.opacity = 1;
        flash.setScale(0.5f);
        flash.setLocalAngle(random().real(-20, 20));
        return std::vector{scaleTo(flash, 1.2f, kFlashSeconds),
                           fadeTo(flash, 0, kFlashSeconds).ease(ease::inQuad)};
    };
    return turret.add<Animator>()
        .state({.name = "Idle"})
        .state({.name = "Shoot", .seconds = kFlashSeconds, .enter = shooting, .next = "Idle"});
}

// Sets the look of the smoke but no rate. The match gets these particles together with
// kSmokeSteps, and the first hit brings the rate to 2.
Particles& addSmoke(Object& tank) {
    return tank.child({.name = "Smoke", .order = 4})
        .add<Particles>({.picture = "tank/smoke",
                         .seconds = 1.4f,
                         .speed = 0.5f,
                         .radius = 0.15f,
                         .size = 0.24f,
                         .growth = 2.2f,
                         .spin = 60,
                         .drag = 0.6f});
}

// Holds references only, so a copy points to the same tank, and none may be used once the scene's
// objects are gone.
struct TankPieces {
    Object& tank;
    Object& turret;
    Object& firePoint;
    Animator& anime;
    Particles& smoke;
};

// The turret, tracks and smoke are children of the tank, so they travel with it while the turret
// can still turn by itself. The driver and the gun are left to the caller.
TankPieces addTank(Scene& scene, Side side) {
    Object& tank = scene.create({.name = side == Side::Red ? "Red tank" : "Blue tank",
                                 .at = {0, kStartY * endOf(side)},
                                 .angle = facing(side),
                                 .order = kTankOrder,
                                 .layer = layerOf(side)});
    const auto addTrack = [&tank](float x) -> Sprite& {
        Object& track = tank.child({.name = "Track", .at = {x, 0}, .size = kTrackSize});
        auto& links = track.add<Sprite>({.picture = "tank/track", .tile = kTrackLink});
        // A clear shape with only an outline, laid on as a frame through which the links show.
        track.child({.size = kTrackSize})
            .add<Shape>({.colour = kClear, .radius = 0.08f, .outline = 0.04f});
        return links;
    };
    // (0.8 - 0.2) / 2 = 0.3, which puts each track's outer edge at 0.4, flush with the hull's
    // side.
    const float trackX = (kHullSize.x - kTrackSize.x) / 2;
    tank.add<Treads>(addTrack(-trackX), addTrack(trackX));
    tank.child({.name = "Hull", .size = kBodySize})
        .add<Sprite>({.picture = painted("tank/hull", colourOf(side))});
    // Without the fixed rotation a bump against a rock or the other tank could spin the hull away
    // from its heading.
    tank.add<Body>({.fixedRotation = true});
    // A circle keeps the same clearance whichever way the hull turns.
    tank.add<Collider>({.form = Form::circle(kTankRadius)});

    Object& turret =
        tank.child({.name = "Turret", .size = kTurretSize, .pivot = kTurretPivot, .order = 1});
    turret.add<Sprite>({.picture = painted("tank/turret", colourOf(side))});
    // A trigger, so the barrel notices shells but does not push against rocks or tanks. A hit here
    // counts for the tank.
    turret.child({.name = "Barrel"})
        .add<Collider>({.form = Form::box(kBarrelSize, kBarrelCentre), .trigger = true});
    Object& firePoint = turret.child({.name = "FirePoint", .at = kMuzzle});
    Animator& anime = addGunLook(turret, firePoint);
    tank.add<TankCharacteristics>({._turretRotor = turret});

    // A separate object rather than a child, with order 1 under rocks at 2 and tanks at 3, so that
    // it does not darken either.
    Object& shadow =
        scene.create({.name = "Tank shadow", .size = kHullSize, .order = kShadowOrder});
    shadow.add<Shape>({.colour = kInk.withAlpha(0.22f), .radius = 0.2f});
    shadow.add<Rotateshadow>({.target = tank, .posoffset = kShadowOffset});
    shadow.drawnInStepWith = tank;
    return {tank, turret, firePoint, anime, addSmoke(tank)};
}

// Used as the match's collideanime. It fills in the object that it is given and also arranges that
// object's end.
void buildBlast(Object& blast) {
    blast.order = kBlastOrder;
    // The picture has its own child, so that scaling and fading it leave the smoke and the sound
    // on the parent alone.
    Object& burst = blast.child({.size = Vec2{0.5f}});
    burst.add<Sprite>({.picture = "tank/blast"});
    burst.setScale(0.4f);
    // outBack swells a little past full size before it settles at 1.
    scaleTo(burst, 1, kBlastSeconds).ease(ease::outBack);
    fadeTo(burst, 0, kBlastSeconds).ease(ease::inQuad);
    blast.add<Particles>({.picture = "tank/smoke",
                          .colour = rgb(0xD8D2C6),
                          .burst = 6,
                          .seconds = 0.5f,
                          .speed = 1.2f,
                          .size = 0.16f,
                          .growth = 2,
                          .drag = 3});
    blast.add<AudioSource>({.clip = &kPuffSound, .playOnEnable = true});
    // Must outlast the slowest part: the burst takes 0.35 seconds and the smoke 0.5.
    destroy(blast, 0.6);
}

// Returns a recipe that turns a bare object into a shell. The side is captured by value, so the
// recipe can be kept by a gun long after this call.
Template bulletOf(Side side) {
    return [side](Object& bullet) {
        bullet.name = "Bullet";
        bullet.tag = kBulletTag;
        bullet.layer = kBulletLayer;
        bullet.order = kBulletOrder;
        bullet.setSize(kShellSize);
        bullet.add<Trail>({.seconds = 0.22, .width = 0.1f, .colour = kCream.withAlpha(0.8f)});
        bullet.add<Sprite>({.picture = painted("tank/shell", colourOf(side))});
        // Kinematic, so a shell keeps the velocity it is given and contacts do not knock it aside.
        bullet.add<Body>({.motion = Motion::Kinematic});
        bullet.add<Collider>({.form = Form::circle(kShellRadius), .trigger = true});
        // Each side's shells aim at the other side's tank layer. Blue's count as enemy bullets
        // even when a person plays blue.
        bullet.add<Bullet>({.targetLayers = maskOf(layerOf(opposite(side))),
                            .isEnemyBullet = side == Side::Blue,
                            .blue = side == Side::Blue});
    };
}

// Needs both tanks to exist, as every rock is handed the pair. No place is set here.
void addRocks(Scene& scene, Object& red, Object& blue) {
    for (int index = 0; index < kRocks; ++index) {
        Object& rock = scene.create(
            {.name = "Rock", .tag = kObstacleTag, .size = Vec2{kRockSize}, .order = kRockOrder});
        rock.add<Sprite>({.picture = "tank/rock"});
        rock.add<Collider>({.form = Form::circle(kRockRadius)});
        rock.add<AudioSource>();
        rock.add<StoneAudio>({.obstacleCollisionSound = &kStoneSound});
        rock.add<RockSpanw>({.player1 = red, .player2 = blue});
    }
}

/// Ripples that the wind has left in the sand: a crest and a shorter one beneath it, at each spot.
void addDunes(Scene& scene) {
    struct Ripple {
        Vec2 at;
        float width;
    };
    constexpr std::array kRipples{Ripple{{-1.5f, 1.3f}, 1.3f}, Ripple{{1.4f, -1.1f}, 1.1f},
                                  Ripple{{-0.3f, 3.3f}, 1.2f}, Ripple{{0.7f, -3.4f}, 1.2f},
                                  Ripple{{1.9f, 2.5f}, 0.9f},  Ripple{{-1.9f, -2.1f}, 1.0f},
                                  Ripple{{0.3f, 0.4f}, 0.8f}};
    // 12 pieces need 13 points, hence the <= in the loop below.
    constexpr int kPieces = 12;
    constexpr float kRise = 0.12f;
    constexpr float kUnder = 0.17f;
    Object& ground = scene.create({.name = "Dunes", .order = kGroundOrder});
    for (const Ripple& ripple : kRipples) {
        for (const float share : {1.0f, 0.65f}) {
            // The first ripple, 1.3 wide at (-1.5, 1.3), runs from x = -2.15 to -0.85 and peaks at
            // y = 1.42. Its shorter line is 0.845 wide and lies 0.17 lower, peaking at 1.25.
            const float width = ripple.width * share;
            std::vector<Vec2> points;
            for (int i = 0; i <= kPieces; ++i) {
                const float along = static_cast<float>(i) / kPieces;
                points.push_back(ripple.at +
                                 Vec2{width * (along - 0.5f),
                                      kRise * std::sin(along * kPi) - (share < 1 ? kUnder : 0)});
            }
            ground.child().add<Line>({.points = points, .width = 0.06f, .colour = kRipple});
        }
    }
}

/// The sand of the field, behind the world, and over the world the bank round it, which hides
/// whatever lies beyond the field: a rock that fell half off it lies half buried in the bank.
void addField(Object& hud) {
    // The margin counts on both sides: 2 * 0.25 units adds 80 pixels to the width and to the
    // height. The bank below takes the same size, so its inner edge meets the sand's edge.
    const Vec2 sand = (kField.size() + 2 * kSandBeyondField) * kPixelsPerUnit;
    addCanvas("Field", {.order = -9}).child({.size = sand}).add<Shape>({.colour = kSand});
    kit::bank(hud, sand, kBank);
}

/// A stick whose handle shows what it does, turned to face its player.
Joystick& addStick(Object& hud, Side side, Vec2 at, const char* name, const char* picture) {
    auto& stick = kit::stick<Joystick>(hud, side, at);
    stick.object().name = name;
    // The picture hangs on the handle, so it moves with the thumb.
    stick.handle->child({.size = Vec2{76}, .angle = facing(side)})
        .add<Sprite>({.picture = picture});
    return stick;
}

/// A person's sticks, and the gun that fires along the turret stick.
void seatPerson(Object& hud, const TankPieces& parts, Side side) {
    // Red gets 1 and blue -1. Blue's drive stick thus goes from (-360, -800) to (360, 800), which
    // is on the left for someone seated at the far end.
    const float turn = -endOf(side);
    parts.tank.add<TankController>(
        {.collider = parts.tank.get<Collider>(),
         .movementJoystick = addStick(hud, side, kHullStick * turn, "Drive stick", "tank/drive"),
         .turretJoystick = addStick(hud, side, kTurretStick * turn, "Aim stick", "tank/aim")});
    auto& gun = parts.tank.add<WeaponController>(
        {.firePoint = parts.firePoint, .anime = parts.anime, .turret = parts.turret});
    // Has to be set before the gun makes its first bullet.
    gun.objectPrefab = bulletOf(side);
}

// Returned so that the caller can finish blue and, for a second person, put sticks on the same
// canvas.
struct Battle {
    TankPieces red;
    TankPieces blue;
    Object& hud;
};

/// Everything but what drives the blue tank.
Battle addBattle(Scene& scene) {
    Camera& camera = kit::backdrop(kBank, kCameraSize);
    auto& shake = camera.object().add<CameraShake>();
    addDunes(scene);
    // The tanks come before the rocks and the match, which both take references to them.
    const TankPieces red = addTank(scene, Side::Red);
    const TankPieces blue = addTank(scene, Side::Blue);
    addRocks(scene, red.tank, blue.tank);

    Object& hud = addCanvas();
    addField(hud);
    kit::exitButton(hud, kExitPlace, Timer_Counter::ExitButton);
    // The tanks may drive during the count, and it stays clear of them where they start.
    kit::countdown().TimerCanvas->setScale(kCountdownScale);
    // The panel has no sound of its own, since the match is given the winning sound as Winsclip.
    const kit::ResultPanel result = kit::resultPanel({.text = "", .sound = nullptr});
    // Added once the shake, panel, badges and smoke exist. Player means red and enemy means blue
    // in both kinds of match.
    auto& match =
        scene.add<UIManager>({.gameOverPanel = result.panel,
                              .gameOverImage = result.card,
                              .camerashake = shake,
                              .playerScoreText = kit::scoreBadge(hud, Side::Red, kScorePlace),
                              .enemyScoreText = kit::scoreBadge(hud, Side::Blue, -kScorePlace),
                              .gameOverText = result.text,
                              .playerColor = kRed,
                              .enemyColor = kBlue,
                              .playerParticles = red.smoke,
                              .enemyParticles = blue.smoke,
                              .rateAndColorList = kSmokeSteps,
                              .collideanime = buildBlast,
                              .Winsclip = &sounds::kWin,
                              .hitClip = &kHitSound});
    match.object().add<AudioSource>();
    seatPerson(hud, red, Side::Red);
    return {red, blue, hud};
}

void buildTwoPlayerMatch(Scene& scene) {
    kit::seat({});
    const Battle battle = addBattle(scene);
    seatPerson(battle.hud, battle.blue, Side::Blue);
}

void buildComputerMatch(Scene& scene) {
    // With no one seated at blue, its score stays upright and the result shows on one card instead
    // of two.
    kit::seat({.blue = false});
    const Battle battle = addBattle(scene);
    const TankPieces& blue = battle.blue;
    blue.tank.add<AIController>({.rotorTransform = blue.turret,
                                 .playerTransform = battle.red.tank,
                                 .collider = blue.tank.get<Collider>(),
                                 .bulletLayer = maskOf(kBulletLayer),
                                 .isEnemyBullet = true});
    // Takes the place of the WeaponController that a person's tank has, but fires the same blue
    // shells, so hits are judged alike in both kinds of match.
    auto& gun = blue.tank.add<EnemyController>(
        {.firePoint = blue.firePoint, .turret = blue.turret, .anime = blue.anime});
    gun.objectPrefab = bulletOf(Side::Blue);
}

} // namespace

void defineScenes(Scene& scene) {
    scene.define(kGame.firstScene, buildMenu);
    scene.define(kComputerScene, buildComputerMatch);
    scene.define(kTwoPlayerScene, buildTwoPlayerMatch);
}

} // namespace vantorel::Tank
