/*
 * Builds the whole match scene in code and registers it under the game's first scene. buildMatch
 * creates the backdrop, fish, players, score badges and countdown first, then hands references to
 * them to the tile generator through GeneratorOptions, so they have to exist before it does.
 * Tiles, border banks and fish are passed as builder functions that fill in an object they are
 * given. The players start inactive, and the menu, added last, offers the two kinds of match.
 * Names, flags and scales set here are relied on by the player code, so they have to change
 * together.
 */
#include "games/brokentiles/computer.h"
#include "games/brokentiles/fish.h"
#include "games/brokentiles/game.h"
#include "games/brokentiles/menus.h"
#include "games/brokentiles/players.h"
#include "games/brokentiles/sounds.h"
#include "games/brokentiles/tile.h"

namespace vantorel::BrokenTile {
namespace {

/// Shows 34 units of height, with the 12 by 20 of the field and its border in the middle, between
/// the exit and the scores: a unit is 56.5 pixels. Each player's stick lies on the water beyond
/// its own end.
constexpr float kCameraSize = 17;
// The middle of the field: tiles are 2 apart from 0.5, 1, so six columns end at 10.5 and ten rows
// at 19, which puts the centre at 5.5, 10.
constexpr Vec3 kCameraAt{5.5f, 10, -10};
constexpr Vec2 kGeneratorAt{3, 5.5f};
constexpr Vec3 kFirstTile{0.5f, 1, 0};
constexpr Colour kWater = rgb(0x3F9FD8);
constexpr Colour kSnow = rgb(0xF4FBFF);
constexpr float kBorderThickness = 1;
/// The drifts along a snow bank: how far apart, and how wide for the bank's thickness.
constexpr float kDriftPitch = 1.0f;
constexpr float kDriftSize = 1.36f;
/// A person's speed factor: 2.6 units a second.
constexpr float kMoveSpeed = 130;
/// Players walk at a tenth of their size. The look is 19.2 units across, well wider than the
/// circle that stands on the ice, so that a walker reads at a glance on its tile.
constexpr float kPlayerScale = 0.1f;
constexpr float kLookSize = 19.2f;
/// Under 1 at the entrance's scale of a half, so that a landing player meets only its own tile.
constexpr float kPlayerRadius = 1.8f;
// This layer does not meet itself either, so the two walkers pass through each other.
constexpr int kPlayerLayer = 1;
/// Tiles lie edge to edge; on a layer that does not meet itself they do not touch each other.
constexpr int kTileLayer = 2;
/// In the look's units: where the feet rest under the coat, and how far they stride.
constexpr float kFootApart = 3.85f;
constexpr float kFootRest = -2.65f;
constexpr float kStride = 3.6f;
constexpr Vec2 kFootSize{3.4f, 4.3f};
// How far the look sways to each side, in the player's units: 0.06 in the world at a scale of 0.1.
constexpr float kWaddle = 0.6f;

// The screen, in pixels.
constexpr Vec2 kRedStick{-300, -796};
// The score badges sit this far right of the middle and the exit button as far left.
constexpr float kEdgeX = 474;
constexpr float kScoreY = 90;

// Gives the centre of a tile from its column and row: cell 2, 3 lies at 0.5 + 4, 1 + 6, which is
// 4.5, 7. The generator starts from the same kFirstTile, so a player placed with this stands on a
// tile.
Vec2 worldOfTile(std::array<int, 2> cell) {
    return Vec2{kFirstTile} +
           Vec2{2.0f * static_cast<float>(cell[0]), 2.0f * static_cast<float>(cell[1])};
}

void buildTile(Object& tile) {
    tile.name = "Tile";
    tile.tag = "Tile";
    tile.layer = kTileLayer;
    // The picture is 0.04 smaller than the collider, which leaves a thin line of water between
    // tiles while their triggers still meet edge to edge.
    tile.setSize({1.96f, 1.96f});
    auto& sprite = tile.add<Sprite>({.picture = "brokentiles/tile"});
    // A trigger does not hold the walker back; it reports the step to
    // BrokenTile_Player::onTriggerEnter, which also plays the snow made below.
    tile.add<Collider>({.form = Form::box({2, 2}), .trigger = true});
    auto& snow = tile.child({.name = "Snow", .order = 1})
                     .add<Particles>({.picture = "brokentiles/flake",
                                      .colours = {kWhite, kSnow, rgb(0xBFE8FF)},
                                      .burst = 10,
                                      .seconds = 0.5f,
                                      .speed = 2.4f,
                                      .radius = 0.3f,
                                      .size = 0.32f,
                                      .growth = 0.4f,
                                      .spin = 240,
                                      .drag = 3,
                                      .playOnEnable = false});
    tile.add<BrokenTile_Tile>({.tileParticles = snow,
                               .lightBlueColor = rgb(0xBFE8FF),
                               .BlueColor = kBlue,
                               .normalTile = "brokentiles/tile",
                               .semiBreak = "brokentiles/tile_cracked",
                               .tileBreak = "brokentiles/tile_split",
                               .thisSprite = sprite,
                               .iceCrack = tile.add<AudioSource>()});
}

/// A bank of snow round the field, heaped into drifts that bulge a little past its edges.
Template border(Vec2 size) {
    // The size is captured by value, as the builder is kept and called after border() has
    // returned.
    return [size](Object& piece) {
        piece.name = "Border";
        piece.setSize(size);
        piece.order = 1;
        piece.add<Shape>({.colour = kSnow,
                          .radius = kBorderThickness / 2,
                          .outline = 0.08f,
                          .shadow = {0, -0.14f}});
        const bool upright = size.y > size.x;
        const float length = upright ? size.y : size.x;
        // A bank 22.2 long gets 22 drifts. One shorter than the pitch gets none, and the loop that
        // divides by the count is then skipped.
        const int drifts = static_cast<int>(length / kDriftPitch);
        for (int i = 0; i < drifts; ++i) {
            // Stretches the pitch to fill the bank evenly: for 22.2 it is about 1.009, with the
            // first drift centred near -10.6 and the last near 10.6.
            const float along = (static_cast<float>(i) + 0.5f) * length / drifts - length / 2;
            // Every other drift is a little smaller, so that the bank does not look like beads.
            const float across = kBorderThickness * (i % 2 == 0 ? kDriftSize : kDriftSize - 0.12f);
            // Drawn behind the bank, so only the bulge shows: 0.18 past each edge for a width of
            // 1.36, and 0.12 for 1.24.
            piece
                .child({.at = upright ? Vec2{0, along} : Vec2{along, 0},
                        .size = Vec2{across},
                        .order = -1})
                .add<Shape>({.colour = kSnow, .radius = kRound, .outline = 0.08f});
        }
        piece.child({.at = {0, 0.18f}, .size = size - Vec2{0.5f, 0.7f}})
            .add<Shape>({.colour = kWhite, .radius = 0.2f});
        // Solid, unlike the tiles, so a walker meets it as a contact. The box leaves out the
        // drifts, and the component after it is the mark that onContactEnter looks for.
        piece.add<Collider>({.form = Form::box(size)});
        piece.add<BrokenTile_OuterColliders>();
    };
}

void buildFish(Object& fish) {
    fish.name = "Fish";
    fish.order = -1;
    Object& body = fish.child({.name = "Body", .size = {1.8f, 1}});
    body.add<Sprite>({.picture = "brokentiles/fish"});
    body.opacity = 0.85f;
    fish.add<FishMovement>({.speed = 5, .lifespan = 10, .fishWidth = 1, .fishBody = body});
}

/// The walker's look, its feet and its moods.
Animator& animateWalker(Object& player, Object& look, bool red) {
    // Blue's look is flipped to face down the screen, so its feet are mirrored along with it.
    const float ahead = red ? 1 : -1;
    Object& left = look.child({.name = "Left foot", .size = kFootSize, .order = -1});
    Object& right = look.child({.name = "Right foot", .size = kFootSize, .order = -1});
    for (Object* foot : {&left, &right}) {
        foot->add<Sprite>({.picture = "brokentiles/boot", .flipY = !red});
    }
    // The feet peek out in front of the coat and behind it as they stride.
    const auto feet = [&left, &right, ahead](float stride) {
        // The feet always stride in opposite directions. At a full stride of 3.6 red's left foot
        // is at -2.65 + 3.6 = 0.95 and its right at -2.65 - 3.6 = -6.25.
        left.setLocalPosition(Vec2{-kFootApart, ahead * (kFootRest + stride)});
        right.setLocalPosition(Vec2{kFootApart, ahead * (kFootRest - stride)});
    };
    // Puts the look back in the middle as well, since walking leaves it swayed to one side. The
    // cheer and the flail do not touch its position, so they count on Idle coming first, which
    // beginLoss asks for.
    const auto breathe = [&look, feet](float share) {
        feet(0);
        look.setLocalPosition(Vec2{});
        look.setScale(1 + 0.03f * std::sin(share * 2 * kPi));
    };
    // One loop is a full sine wave, a step with each foot, and it ends where it began, so the
    // repeat does not jump. The look widens and flattens a little at both ends of the swing.
    const auto walk = [&look, feet](float share) {
        const float swing = std::sin(share * 2 * kPi);
        feet(kStride * swing);
        look.setLocalPosition(Vec2{kWaddle * swing, 0});
        look.setScale(Vec2{1 + 0.04f * std::abs(swing), 1 - 0.03f * std::abs(swing)});
    };
    // The absolute half wave gives one bounce in each loop, up to 1.28 times the size halfway
    // through.
    const auto cheer = [&look, feet](float share) {
        feet(0);
        look.setScale(1 + 0.28f * std::abs(std::sin(share * kPi)));
    };
    // The body swells twice for each cycle of the feet, as its wave runs at double their rate.
    const auto flail = [&look, feet](float share) {
        feet(1.8f * std::sin(share * 2 * kPi));
        look.setScale(1 + 0.06f * std::sin(share * 4 * kPi));
    };
    // Has to match what BrokenTile_Player::animatorName builds, such as RedPlayerWalk; under
    // another name the rules would not hear the player.
    const std::string side = red ? "RedPlayer" : "BluePlayer";
    // Fall, Win and Start follow flags and go back to Idle once their flag is lowered, while Idle
    // and Walk change on triggers. Walk is entered from Idle alone, and land() lowers the Start
    // flag before it lets the player move. The last rule takes an Idle trigger that comes while
    // the walker already stands, as beginLoss can send.
    return player.add<Animator>()
        .state({.name = "Idle", .seconds = 1.6, .loops = true, .pose = breathe})
        .state({.name = "Walk", .seconds = 0.42, .loops = true, .pose = walk})
        .state({.name = "Start", .seconds = 0.8, .loops = true, .pose = breathe})
        .state({.name = "Win", .seconds = 0.45, .loops = true, .pose = cheer})
        .state({.name = "Fall", .seconds = 0.3, .loops = true, .pose = flail})
        .rule({.to = "Fall", .flag = side + "Fall"})
        .rule({.to = "Win", .flag = side + "Win"})
        .rule({.to = "Start", .flag = side + "Start"})
        .rule({.from = "Fall", .to = "Idle", .flag = side + "Fall", .is = false})
        .rule({.from = "Win", .to = "Idle", .flag = side + "Win", .is = false})
        .rule({.from = "Start", .to = "Idle", .flag = side + "Start", .is = false})
        .rule({.from = "Idle", .to = "Walk", .trigger = side + "Walk"})
        .rule({.from = "Walk", .to = "Idle", .trigger = side + "Idle"})
        .rule({.from = "Idle", .to = "Idle", .trigger = side + "Idle"});
}

// Nothing plays until sinkAway starts these on the opponent of the player who lost.
Ref<Particles> cheers(Object& player, std::string picture, std::vector<Colour> colours) {
    // Undoes the player's small scale, so that the cheers are the world's size.
    Object& holder = player.child({.name = "Cheers", .scale = Vec2{1 / kPlayerScale}, .order = 3});
    return holder.add<Particles>({.picture = std::move(picture),
                                  .colours = std::move(colours),
                                  .burst = 14,
                                  .seconds = 1.1f,
                                  .speed = 5,
                                  .size = 0.45f,
                                  .growth = 0.5f,
                                  .spin = 300,
                                  .drag = 2.5f,
                                  .playOnEnable = false});
}

// Makes a player with its stick on the screen and its shadow on the ice. Player and stick start
// inactive; enabling the player starts its entrance, and onEnable then shows or hides the stick.
BrokenTile_Player& addPlayer(Scene& scene, Object& hud, Side side) {
    const bool red = side == Side::Red;
    // The name is more than a label: isRed() compares it with kRedName, and the animator names
    // follow from that.
    Object& player = scene.create({.name = red ? kRedName : kBlueName,
                                   .tag = kPlayerTag,
                                   .at = worldOfTile(red ? kRedStart : kBlueStart),
                                   .scale = Vec2{kPlayerScale},
                                   .order = 3,
                                   .layer = kPlayerLayer,
                                   .active = false});
    // The first child is the look. Blue's is drawn facing down the screen, towards red.
    Object& look = player.child({.name = "Look", .size = Vec2{kLookSize}});
    look.add<Sprite>({.picture = painted("brokentiles/walker", colourOf(side)), .flipY = !red});
    // The player code sets the heading itself, so the body must not be turned by what it bumps
    // into.
    player.add<Body>({.mass = 1, .fixedRotation = true});
    // At the playing scale of 0.1 the radius is 0.18 in the world, against tiles 2 wide.
    player.add<Collider>({.form = Form::circle(kPlayerRadius)}).setEnabled(false);
    animateWalker(player, look, red);

    // Blue's stick is red's turned about the middle of the screen: -300, -796 becomes 300, 796.
    Stick& stick = kit::stick(hud, side, red ? kRedStick : -kRedStick);
    stick.object().opacity = 0.85f;
    stick.object().setActive(false);
    auto& component = player.add<BrokenTile_Player>(
        {.fixedJoystick = stick,
         .moveSpeed = kMoveSpeed,
         .winParticle = cheers(player, "shell/confetti", {kSun, kGreen, colourOf(side)}),
         .winParticle2 = cheers(player, "shell/star", {kSun, kCream})});
    // Added in every match, as onStart tells blue by it, but left off until onEnable finds a match
    // against the computer.
    if (!red) player.add<BrokenTile_AIPlayer>().setEnabled(false);

    // Kept apart from the player rather than as its child, so that it does not turn with the
    // walker and can hold its own size, offset and opacity. On the ice it is 16.8 * 0.1 = 1.68
    // across, a little under the look's 1.92.
    Object& shadow = scene.create({.name = "Shadow", .size = {16.8f, 16.8f}, .order = 2});
    shadow.add<Sprite>({.picture = "brokentiles/shadow"});
    shadow.add<BrokenTile_ShadowController>(
        {.player = player, .offset = {0.1f, -0.18f}, .scaleMultiplier = 1});
    shadow.drawnInStepWith = player;
    return component;
}

// Both numbers start on the picture of three, the first in the list. The canvas is switched off
// once it is put together and goes to the generator as its counter.
Ref<Object> addCounter() {
    Object& canvas = addCanvas("Counter", {.order = kit::kCountdownOrder});
    Object& number = canvas.child({.name = "Number", .size = {440, 440}});
    Object& farNumber = canvas.child({.name = "Number", .size = {440, 440}});
    kit::countFacesReaders(canvas, number, farNumber);
    canvas.add<BrokenTile_CounterText>(
        {.number = number.add<Sprite>({.picture = "shell/three"}),
         .farNumber = farNumber.add<Sprite>({.picture = "shell/three"}),
         .pictures = {"shell/three", "shell/two", "shell/one"},
         .beeper = canvas.add<AudioSource>(),
         .beep = &sounds::kBeep});
    canvas.setActive(false);
    return canvas;
}

// Gives a sound its own child object and source, so the win, loose and landing sounds do not share
// one.
Ref<AudioSource> addSource(Object& parent, std::string name) {
    return parent.child({.name = std::move(name)}).add<AudioSource>();
}

void buildMatch(Scene& scene) {
    physics().setLayersMeet(kPlayerLayer, kPlayerLayer, false);
    physics().setLayersMeet(kTileLayer, kTileLayer, false);
    kit::backdrop(kWater, kCameraSize).object().setPosition(kCameraAt);

    Object& generatorObject = scene.create({.name = "TileGenerator", .at = kGeneratorAt});
    generatorObject.child({.name = "Tiles"});
    // A dark veil of the field's size; its order of 6 puts it over the shadows at 2 and the
    // players at 3.
    Object& block = scene.create({.name = "Block", .at = {5.5f, 10}, .size = {12, 20}, .order = 6});
    block.add<Shape>({.colour = kNight.withAlpha(0.35f)});

    Object& fishObject = scene.create({.name = "Fish spawner"});
    auto& fish = fishObject.add<FishMovementManager>(
        {.fish = buildFish, .spawnInterval = 2, .maxFishCount = 3});

    Object& hud = addCanvas();
    BrokenTile_Player& red = addPlayer(scene, hud, Side::Red);
    BrokenTile_Player& blue = addPlayer(scene, hud, Side::Blue);
    Label& redScore = kit::scoreBadge(hud, Side::Red, {kEdgeX, -kScoreY});
    Label& blueScore = kit::scoreBadge(hud, Side::Blue, {kEdgeX, kScoreY});
    kit::exitButton(hud, {-kEdgeX, 0}, BrokenTile_TileGenerator::Exit);

    // The banks span the field plus a border's thickness at both ends and 0.2 more: 20 + 2 + 0.2 =
    // 22.2 and 12 + 2 + 0.2 = 14.2, so they overlap at the corners.
    GeneratorOptions options{.fishMovementManager = fish,
                             .player1 = red,
                             .player2 = blue,
                             .tile = buildTile,
                             .borderCollidervert = border({kBorderThickness, 22.2f}),
                             .borderColliderhoriz = border({14.2f, kBorderThickness}),
                             .counter = addCounter(),
                             .blockImage = block,
                             .redScoreTxt = redScore,
                             .blueScoreTxt = blueScore,
                             .win = addSource(generatorObject, "Win"),
                             .loose = addSource(generatorObject, "Loose"),
                             .placeIce = addSource(generatorObject, "PlaceIce"),
                             .iceCrackClip = &kIceCrackSound,
                             .winClip = &kRoundWinSound,
                             .looseClip = &kLooseSound,
                             .tileBrokeClip = &kTileBrokeSound,
                             .placeIceClip = &kPlaceIceSound,
                             .startingPosition = kFirstTile};
    // The options are moved from here and must not be read afterwards.
    generatorObject.add<BrokenTile_TileGenerator>(std::move(options));

    auto& menu = scene.add<BrokenTile_MainMenu>();
    const Ref<BrokenTile_MainMenu> handle = menu;
    // The callback is made before menuWithLevels returns the slider, so it holds a shared box that
    // is filled afterwards. Holding a share also keeps the box alive once buildMatch has ended.
    auto slider = std::make_shared<Ref<Slider>>();
    const kit::Menus menus =
        kit::menuWithLevels(kGame,
                            {.howToPlay = "Step off the ice before it breaks. First to 3.",
                             .twoPlayers = menu.handler(&BrokenTile_MainMenu::OnClickVsFriend),
                             .back = BrokenTile_MainMenu::BackToHub},
                            [handle, slider] {
                                // Does nothing if the menu is gone or the box is still empty.
                                if (handle && *slider) handle->OnClickPlayVsAI(**slider);
                            });
    *slider = menus.slider;
    menu.panels = {menus.modePanel, menus.levelPanel};
}

} // namespace

void defineScenes(Scene& scene) { scene.define(kGame.firstScene, buildMatch); }

} // namespace vantorel::BrokenTile
