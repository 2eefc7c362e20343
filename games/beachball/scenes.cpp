/*
 * Builds the menu and the match out of engine objects and registers a builder for each under the
 * name it is loaded by. The menu's manager outlives its scene, and the match reads from it whether
 * blue is the computer before laying out anything that depends on who sits where. The pool, goals,
 * turrets and ball are placed in world units about the origin, the badges and buttons on a canvas,
 * and the match manager comes last, because it is handed the parts built before it. Shots,
 * splashes and ripples are passed on as templates, to be built when they are spawned.
 */
#include "games/beachball/ball.h"
#include "games/beachball/bullet.h"
#include "games/beachball/effects.h"
#include "games/beachball/game.h"
#include "games/beachball/goal.h"
#include "games/beachball/match.h"
#include "games/beachball/sounds.h"
#include "games/beachball/turret.h"

namespace vantorel::BeachBallGame {
namespace {

constexpr Colour kSand = rgb(0xFFE7A8);
constexpr Colour kWaterColour = rgb(0x6FDCEB);
constexpr Colour kTileColour = rgb(0xB5F0F7);
constexpr float kRimWidth = 0.17f;
// The walls' inner faces lie on the water's edge, so the thickness goes outwards and can change
// without narrowing the pool.
constexpr float kWallThickness = 2;
/// Walls give back nearly all of a bounce: shots ricochet about the pool.
constexpr float kWallBounce = 0.9f;

/// Its art and collider are 14 units across, at the ball's scale a little under one.
constexpr float kBallArt = 14;
constexpr float kBallMass = 1.6f;
constexpr float kBallDrag = 1;
constexpr float kBallBounce = 0.8f;

constexpr float kBulletRadius = 0.27f;
// The turret's impulse of 8 gives a shot of this mass a speed of 8 / 1 = 8 units a second; a mass
// of 2 would halve it.
constexpr float kBulletMass = 1;
/// A bullet appears this far along its barrel, clear of the turret.
constexpr float kMuzzle = 0.75f;
constexpr Vec2 kBarrelSize{0.5f, 1.4f};

// The manager is made first because the menu's buttons are bound to it. The slider that comes back
// must be stored in it, since `playTheComputer` dereferences `levelSlider` to read the level.
void buildMenu(Scene& scene) {
    auto& menu = scene.add<BeachBallMenuManager>();
    menu.levelSlider = kit::menuWithLevels(kGame,
                                           {.howToPlay = "Tap to shoot the ball. Win by two.",
                                            .twoPlayers = BeachBallMenuManager::LoadGameScene,
                                            .back = menu.handler(&BeachBallMenuManager::Menu)},
                                           menu.handler(&BeachBallMenuManager::playTheComputer))
                           .slider;
}

/// Droplets thrown off where a shot strikes.
Template splash(Colour colour, int drops) {
    // Captured by value: the template runs when a shot strikes, long after this call and its
    // arguments are gone.
    return [=](Object& effect) {
        effect.order = 5;
        effect.add<Particles>({.picture = "beachball/drop",
                               .colour = colour,
                               .burst = drops,
                               .seconds = 0.45f,
                               .speed = 2.4f,
                               .size = 0.15f,
                               .growth = 0.4f,
                               .spin = 200,
                               .drag = 4});
        effect.add<SelfDestroy>();
    };
}

// The side settles nothing but the colour; the direction and speed come from the turret that
// spawns the shot.
Template bullet(Side side) {
    return [side](Object& shot) {
        shot.name = kBulletTag.name();
        shot.tag = kBulletTag;
        // The picture is 0.675 across and the collider 0.54, so the art reaches a little past the
        // edge that bounces.
        shot.setSize(Vec2{2.5f * kBulletRadius});
        shot.order = 3;
        shot.add<Sprite>({.picture = painted("beachball/bullet", colourOf(side))});
        shot.add<Body>({.mass = kBulletMass, .fixedRotation = true});
        shot.add<Collider>({.form = Form::circle(kBulletRadius), .bounce = kWallBounce});
        shot.add<BeachBullet>({.collisionParticleEffect = splash(kTileColour, 10),
                               .whitewallEffect = splash(kWhite, 5)});
        shot.add<SelfDestroy>();
    };
}

// Handed to the ball as its template for ripples. The tests count ripples by this name among the
// scene's top objects, so a new name must be changed there too.
void buildWhirlpool(Object& ripple) {
    ripple.name = "Ripple";
    ripple.setSize({1, 1});
    ripple.order = 1;
    ripple.child({.size = {1, 1}})
        .add<Sprite>({.picture = "beachball/whirlpool", .colour = kWhite.withAlpha(0.85f)});
}

/// The water, its rim, the float line across the middle, and the walls round it.
void addPool(Scene& scene) {
    // Two halves of sand meet at the middle. The pivot on the top edge puts that edge at the
    // origin, and blue's half is turned round to lie above it. The size turns pixels into units:
    // the view is 11.5 units high, so a screen 1920 high gives 1920 * 11.5 / 1920 = 11.5, times
    // the widest window.
    for (const Side side : {Side::Red, Side::Blue}) {
        Object& ground =
            scene.create({.size = screen().size() *
                                  (Screen::kWidestWindow * kCameraSize * 2 / screen().size().y),
                          .angle = facing(side),
                          .pivot = {0.5f, 1},
                          .order = -4});
        ground.add<Shape>({.colour = groundOf(side)});
        ground.add<OverBars>();
    }
    // From here the layers go up by `order`: pool -3, goals -2, ripples 1, ball 2, shots and the
    // ready glow 3, turret bases 4, barrel shadows and splashes 5, barrels 6, stars 8. The pool
    // lies at the origin, so its children's places are also places in the world.
    Object& pool =
        scene.create({.name = "Pool", .size = kWater.grown(kRimWidth).size(), .order = -3});
    pool.add<Shape>(
        {.colour = kCream, .radius = 0.28f, .outline = 0.045f, .shadow = {0.045f, -0.08f}});
    pool.child({.size = kWater.size()})
        .add<Shape>({.colour = kWaterColour, .radius = 0.17f, .outline = 0.034f});
    pool.child({.size = kWater.size() - 0.17f})
        .add<Sprite>({.picture = "shell/dot", .colour = kTileColour, .tile = {0.45f, 0.45f}});

    constexpr int kFloats = 15;
    // Each float sits in the middle of its share of the width: 4.9 / 15 is about 0.327, so the
    // first is at -2.45 + 0.163 = -2.287 and the eighth at 0. An odd count makes both ends cream.
    for (int index = 0; index < kFloats; ++index) {
        const float x = kWater.min.x + (index + 0.5f) * kWater.size().x / kFloats;
        pool.child({.at = {x, 0}, .size = {0.19f, 0.19f}})
            .add<Shape>({.colour = index % 2 == 0 ? kCream : kSun,
                         .radius = kRound,
                         .outline = 0.03f,
                         .shadow = {0.02f, -0.03f}});
    }

    const auto wall = [&](Vec2 size, Vec2 at) {
        Object& side = scene.create({.name = "Wall", .tag = kWallTag, .at = at});
        side.add<Collider>({.form = Form::box(size), .bounce = kWallBounce});
        side.add<CollisionSound>({.soundEffect = &kWallSound});
    };
    // Half a thickness beyond the water, so that the inner faces fall on its edge: 2.45 + 1 = 3.45
    // across and 4.5 + 1 = 5.5 up.
    const float reachX = kWater.max.x + kWallThickness / 2;
    const float reachY = kWater.max.y + kWallThickness / 2;
    // The side walls run past the water by a thickness at both ends, 9 + 4 = 13, and so fill the
    // corners; the end walls need only span the 4.9 between them.
    const float length = kWater.size().y + 2 * kWallThickness;
    wall({kWallThickness, length}, {-reachX, 0});
    wall({kWallThickness, length}, {reachX, 0});
    wall({kWater.size().x, kWallThickness}, {0, -reachY});
    wall({kWater.size().x, kWallThickness}, {0, reachY});
}

/// The goal across the end of the pool where `end` sits, with its stars.
void addGoal(Scene& scene, Side end) {
    // The tag names the side that scores here, the one opposite `end`. The zone's centre is at 4.5
    // - 0.2 = 4.3 from the middle, so it covers the last 0.4 of the water, from 4.1 to 4.5.
    Object& zone = scene.create({.name = "Goal",
                                 .tag = goalTagAt(end),
                                 .at = {0, (kWater.max.y - kGoalDepth / 2) * endOf(end)},
                                 .size = {kWater.size().x, kGoalDepth},
                                 .angle = facing(end),
                                 .order = -2});
    zone.add<Shape>({.colour = colourOf(end).lighter(0.3f), .radius = 0.14f});
    constexpr int kDashes = 11;
    // The dashes mark the goal's inner edge. The zone is turned to face the middle, so its own
    // upward direction points there at both ends and one positive offset serves both.
    for (int index = 0; index < kDashes; ++index) {
        const float x = kWater.min.x + (index + 0.5f) * kWater.size().x / kDashes;
        zone.child({.at = {x, kGoalDepth / 2}, .size = {0.22f, 0.05f}})
            .add<Shape>({.colour = kWhite, .radius = kRound});
    }
    // As a trigger it lets the ball in instead of bouncing it back.
    zone.add<Collider>({.form = Form::box(zone.size()), .trigger = true});

    // An object of its own, not a child of the zone, so that the stars are not turned upside down
    // at blue's end. It stays inactive until a goal is scored.
    Object& stars =
        scene.create({.name = "Stars", .at = zone.position(), .order = 8, .active = false});
    for (const float x : {-0.8f, 0.0f, 0.8f}) {
        stars.child({.at = {x, x == 0 ? 0.1f : -0.05f}, .size = Vec2{x == 0 ? 0.75f : 0.5f}})
            .add<Sprite>({.picture = "shell/star"});
    }
    // The last colour is that of the side that scores here, not of the side whose end this is.
    stars.child().add<Particles>({.picture = "shell/star",
                                  .colours = {kSun, kCream, colourOf(opposite(end))},
                                  .burst = 16,
                                  .seconds = 0.8f,
                                  .speed = 3.4f,
                                  .size = 0.25f,
                                  .spin = 300,
                                  .drag = 3});
    stars.add<DeactivateSelf>();
    stars.add<StarBurst>();

    zone.add<WinnerCheckPoint>({.starAnimation = stars,
                                .soundEffect = &kGoalSound,
                                .audioSource = zone.add<AudioSource>()});
}

// The parts that must not turn, the base and the glow, are separate objects from the turret, which
// `PlayerShooting` rotates whole. The barrel and the muzzle are its children and sweep with it.
void addTurret(Scene& scene, Side side) {
    const Vec2 at{0, kTurretReach * endOf(side)};
    Object& base = scene.create(
        {.name = "Turret base", .at = at, .size = Vec2{kTurretRadius * 16 / 7}, .order = 4});
    base.add<Sprite>({.picture = painted("beachball/turret_base", colourOf(side))});
    base.add<Collider>({.form = Form::circle(kTurretRadius)});

    Object& glow = scene.create(
        {.name = "Ready", .at = at, .size = Vec2{3 * kTurretRadius}, .order = 3, .active = false});
    glow.add<Shape>({.colour = kSun.withAlpha(0.35f),
                     .radius = kRound,
                     .outline = 0.07f,
                     .outlineColour = kSun});
    scaleTo(glow, 1.12f, 0.3).pingPong();

    // Facing the middle, the turret starts in the centre of its firing window, and this is the
    // angle it swings back to after a goal.
    Object& turret = scene.create({.name = "Turret", .at = at, .angle = facing(side), .order = 6});
    Object& barrel = turret.child({.name = "Barrel", .size = kBarrelSize});
    barrel.add<Sprite>({.picture = painted("beachball/barrel", colourOf(side))});
    // Shots are spawned at this point. With the shot's radius off, its near edge starts 0.75 -
    // 0.27 = 0.48 from the turret's centre, outside the base's collider of 0.4; a shorter reach
    // would start it inside.
    Object& muzzle = turret.child({.name = "Muzzle", .at = {0, kMuzzle}});
    // `Shoot` looks for the audio source on this same object.
    turret.add<AudioSource>();
    // Exactly one of the two player flags is set. They decide which half of the screen fires the
    // turret and where its window lies, and the computer plays just the second.
    turret.add<PlayerShooting>({.bulletPrefab = bullet(side),
                                .shootPoint = muzzle,
                                .highlightIndicator = glow,
                                .isPlayer1 = side == Side::Red,
                                .isPlayer2 = side == Side::Blue,
                                .barrel = barrel,
                                .shotSound = &kShotSound});

    // The offset has to point the same way however the turret turns; a child of the turret would
    // carry it round.
    Object& shadow =
        scene.create({.name = "Turret shadow", .at = at + Vec2{0.045f, -0.08f}, .order = 5});
    shadow.child({.size = kBarrelSize})
        .add<Sprite>(
            {.picture = painted("beachball/barrel", kInk), .colour = kInk.withAlpha(0.25f)});
    shadow.add<ShadowRotateWithPlayer>({.playerTransform = turret});
}

void addBall(Scene& scene) {
    // Sizes here are in the art's own units and the scale brings them down to the pool's, the
    // collider with them. The picture is 16 across to the collider's 14, so its margin does not
    // touch anything.
    Object& ball = scene.create({.name = "Ball",
                                 .tag = kBallTag,
                                 .size = Vec2{kBallArt},
                                 .scale = Vec2{kBallScale},
                                 .order = 2});
    ball.child({.size = Vec2{kBallArt * 8 / 7}}).add<Sprite>({.picture = "beachball/ball"});
    ball.add<Body>({.mass = kBallMass, .drag = kBallDrag, .fixedRotation = true});
    ball.add<Collider>({.form = Form::circle(kBallArt / 2), .bounce = kBallBounce});
    ball.add<AudioSource>();
    ball.add<BeachBall>({.whirlpoolPrefab = buildWhirlpool, .soundEffect = &kBallHitSound});
}

/// Says which round comes, to each person the right way up.
Object& addRoundBanner(Object& hud, std::vector<Ref<Label>>& texts) {
    Object& banner = hud.child({.name = "Round", .active = false});
    for (const Side side : {Side::Red, Side::Blue}) {
        // The computer needs no plate, so against it the banner and `texts` hold one entry instead
        // of two.
        if (!kit::personAt(side)) continue;
        Object& plate = banner.child(
            {.at = {0, 250 * endOf(side)}, .size = {360, 100}, .angle = kit::readingAngle(side)});
        plate.add<Shape>(
            {.colour = kCream, .radius = kRound, .outline = kit::kOutline, .shadow = {0, -8}});
        texts.push_back(kit::text(plate, "Round 2", {.size = 56}));
    }
    return banner;
}

void buildMatch(Scene& scene) {
    // Comes before the rest because the banner asks who is seated. Without a menu manager, as when
    // this scene is loaded directly, blue counts as a person.
    kit::seat({.blue = !(BeachBallMenuManager::Instance && BeachBallMenuManager::Instance->Ai)});
    kit::backdrop(kSand, kCameraSize);
    addPool(scene);
    addGoal(scene, Side::Red);
    addGoal(scene, Side::Blue);
    addTurret(scene, Side::Red);
    addTurret(scene, Side::Blue);
    addBall(scene);

    Object& hud = addCanvas();
    kit::exitButton(hud, {-474, 0}, GameManagerBeachBall::ExitHome);
    std::vector<Ref<Label>> roundTexts;
    Object& round = addRoundBanner(hud, roundTexts);
    Object& countdown = kit::countdown().object();
    countdown.setActive(false);
    // Added once everything it refers to exists. The labels are moved in, so `roundTexts` must not
    // be used after this.
    scene.add<GameManagerBeachBall>({.redScoreText = kit::scoreBadge(hud, Side::Red, {472, -82}),
                                     .blueScoreText = kit::scoreBadge(hud, Side::Blue, {472, 82}),
                                     .redWinPanel = kit::winPanel(Side::Red).panel,
                                     .blueWinPanel = kit::winPanel(Side::Blue).panel,
                                     .roundNoScript = round,
                                     .roundNoTexts = std::move(roundTexts),
                                     .countdown = countdown});
}

} // namespace

void defineScenes(Scene& scene) {
    // The names must match those that the menu and the hub load; `LoadGameScene` and `AIplay` both
    // ask for `kPlayScene`.
    scene.define(kGame.firstScene, buildMenu);
    scene.define(kPlayScene, buildMatch);
}

} // namespace vantorel::BeachBallGame
