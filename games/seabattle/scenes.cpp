/*
 * Builds the one scene in which the whole game takes place: camera, menus, covers, setup controls
 * and battle screen. Nearly all of the panels are created inactive, and the match later switches
 * them on and off instead of loading other scenes. The manager is made first, and the builders
 * then fill its pieces, mostly through the references in a Navy. What belongs to a side is laid
 * out once, as red sees it, inside a seat that is turned to face that side.
 */
#include "games/seabattle/computer.h"
#include "games/seabattle/game.h"
#include "games/seabattle/sounds.h"
#include "games/seabattle/waters.h"

namespace vantorel::SeaBattle {
namespace {

using Manager = SeaBattle_GameManager;

/// Pixels in a unit of the world, while a fleet is laid and during the battle.
constexpr float kSetupZoom = 90;
constexpr float kBattleZoom = 72;
/// On the screen during red's setup.
constexpr float kSetupSeaY = 235;
// The distance from sea to dock is in world units, and the zoom turns it into pixels: a reach of 7
// units would give 235 - 7 * 90 = -395.
constexpr float kSetupDockY = kSetupSeaY - kDockReach * kSetupZoom;
constexpr float kHeadingY = 862;
/// The columns beside the seas.
constexpr float kMarginX = 476;

std::string nameOf(Side side) { return side == Side::Red ? "Red" : "Blue"; }

/// A holder in which a side's things are laid out as red's.
Object& addSeat(Object& parent, Side side) { return parent.child({.angle = facing(side)}); }

CameraCrane& addCamera(Scene& scene) {
    const float halfScreen = Screen::kPortrait.y / 2;
    Object& crane = scene.create({.name = "Crane", .z = 2 * kShipZ});
    // The shake sits on the lens and the crane's moves on its parent, so that a shake is added to
    // the camera's place and doesn't compete with the crane for it.
    Object& lens = kit::backdrop(kRed).object();
    lens.setParent(&crane, Keep::Local);
    lens.add<SeaBattle_CameraShake>();
    // The size is half the height in view, in world units, hence half the screen divided by the
    // zoom. For the setup the camera is aimed 235 / 90, or about 2.6 units, below the centre of
    // red's sea, which makes the sea appear 235 pixels above the middle of the screen.
    return crane.add<CameraCrane>(
        {.setup = {.size = halfScreen / kSetupZoom, .y = -kSeaReach - kSetupSeaY / kSetupZoom},
         .battle = {.size = halfScreen / kBattleZoom}});
}

void addMenus(Manager& match) {
    // The button for the computer and Back on the level panel both call PlayAimode, which flips
    // AiMode: the first turns it on and the second turns it off again. The two must stay paired,
    // or a game for two would start against the computer.
    const kit::Menus menus =
        kit::menuWithLevels(kGame,
                            {.howToPlay = "Hide your fleet. Find and sink theirs.",
                             .computer = match.handler(&Manager::PlayAimode),
                             .back = Manager::Mainmenu},
                            match.handler(&Manager::ChangeDifficulty));
    match.difficultySlider = menus.slider;
    // Buttons are found by name and the result is used unchecked, so the names below must match
    // those that the menus give them.
    const auto bind = [&](Object& panel, const char* button, Action action) {
        panel.find(button)->get<Button>().clicked.connect(match, std::move(action));
    };
    const auto startFrom = [&](Object& panel) {
        // The panel goes, the music begins to fade, and then the match starts. The panel is held
        // by reference and so has to outlive its button.
        return inOrder([&panel] { panel.setActive(false); }, Manager::DelaySound,
                       match.handler(&Manager::StartButton));
    };
    bind(menus.modePanel, "Two players", startFrom(menus.modePanel));
    bind(menus.levelPanel, "Play", startFrom(menus.levelPanel));
    bind(menus.levelPanel, "Back", match.handler(&Manager::PlayAimode));
}

/// Asks the other player to look away before `side` lays its fleet.
Object& addCover(Side side, Action ready) {
    // The cover has the colour of the side that is about to lay its fleet and is turned to that
    // side, though its first line speaks to the other: for red it reads "Blue, look away!".
    Object& cover = kit::menuScreen("Cover", colourOf(side), Manager::Mainmenu);
    Object& seat = addSeat(cover, side);
    Object& disc = seat.child({.at = {0, 300}, .size = {640, 640}});
    disc.add<Shape>({.colour = kWhite.withAlpha(0.45f), .radius = kRound});
    disc.child({.size = {540, 540}}).add<Sprite>({.picture = "seabattle/no_peeking"});
    kit::text(seat, nameOf(opposite(side)) + ", look away!", {.at = {0, -140}, .size = 110});
    kit::text(seat, nameOf(side) + " is about to hide a fleet.", {.at = {0, -280}, .size = 54});
    kit::button(seat, "Ready", std::move(ready), {.at = {0, -580}, .size = {604, 186}});
    // StartButton shows red's cover and SaveRed shows blue's. Ready leads to beginSetup, which
    // hides it again.
    cover.setActive(false);
    return cover;
}

/// Clear of the exit button in the top left corner.
void addHeading(Object& parent, std::string words, float y) {
    kit::text(kit::card(parent, {.at = {40, y}, .size = {760, 124}}), std::move(words),
              {.size = 58, .width = 700});
}

/// What a person sees while laying a fleet.
Object& addSetupControls(const Navy& navy, Side side, Action save) {
    // The navy is const, but its fields are references, so the match's pieces can still be set
    // through it. Its info panel must exist by now, since the seat is made inside it.
    Object& seat = addSeat(*navy.info, side);
    addHeading(seat, nameOf(side) + ", place your fleet", kHeadingY);
    kit::text(seat, "Drag a ship out to sea. Tap it to turn it.", {.at = {0, -672}, .size = 48});
    // Lies over the dock. It is shown only when every ship has been placed, so it covers none that
    // still waits there.
    navy.readyImage = seat.child({.at = {0, kSetupDockY}, .size = {990, 244}});
    navy.readyImage->add<Shape>({.colour = kCream, .radius = 24});
    navy.readyImage->child({.at = {-280, 0}, .size = {170, 170}})
        .add<Sprite>({.picture = "seabattle/anchor"});
    kit::text(*navy.readyImage, "Fleet ready!", {.at = {96, 0}, .size = 88});
    navy.save = kit::button(seat, "Save", std::move(save),
                            {.at = {0, -820}, .size = {604, 160}, .colour = kGreen})
                    .object();
    return seat;
}

void addSetupScreens(Manager& match, Object& canvas) {
    match.redHide = addCover(Side::Red, match.handler(&Manager::StartGame));
    // Made before the controls, which are built inside it.
    match.RedInfoCanvas = canvas.child({.active = false});
    addSetupControls(match.navy(Side::Red), Side::Red, match.handler(&Manager::SaveRed));

    match.blueHide = addCover(Side::Blue, match.handler(&Manager::ConfigureBlue));
    match.BlueInfoPanel = canvas.child({.active = false});
    match.blueButtonArea =
        addSetupControls(match.navy(Side::Blue), Side::Blue, match.handler(&Manager::SaveBlue));
    // The person at red's end reads this, so it isn't put in blue's seat. The minus sign sets it
    // at the opposite end of the screen from red's own heading.
    match.computerNotice = match.BlueInfoPanel->child();
    addHeading(*match.computerNotice, "Blue is hiding its fleet...", -kHeadingY);
}

/// Shown while that side is on turn: its cannon, its banner, and a glow round the sea to shoot at.
void addCannon(Object& canvas, const Navy& navy, Side side) {
    // PlayerChange switches the seat alone, and the glow, the banner and the cannon follow as its
    // children.
    Object& seat = addSeat(canvas, side);
    seat.setActive(false);
    navy.canon = seat;
    // Ahead of the seat lies the enemy's sea, hence plus kSeaReach. The side's own tally stands at
    // minus kSeaReach, beside its own sea.
    seat.child({.at = {0, kSeaReach * kBattleZoom}, .size = Vec2{kSeaSize * kBattleZoom + 18}})
        .add<Shape>({.colour = kClear, .radius = 42, .outline = 11, .outlineColour = kSun});
    Object& corner = seat.child({.at = {-318, -900}, .angle = facing(side), .scale = Vec2{0.8f}});
    navy.banner = kit::turnBanner(corner, side, {});

    constexpr Vec2 kMount{0, -922};
    seat.child({.at = kMount, .size = {170, 170}}).add<Sprite>({.picture = "seabattle/mount"});
    // The turret swings about a point a third of the way up, at 60 of its 180 pixels. That leaves
    // 120 to the upper edge, so the muzzle at 116 sits just inside it.
    Object& turret = seat.child({.at = kMount, .size = {120, 180}, .pivot = {0.5f, 1 / 3.0f}});
    turret.add<Sprite>({.picture = painted("seabattle/turret", colourOf(side))});
    Object& muzzle = turret.child({.at = {0, 116}});
    // The flash must not play on enable, because the cannon is switched on again at each of its
    // side's turns and would flash without a shot.
    navy.turret = turret.add<Turret>({.muzzle = muzzle,
                                      .flash = muzzle.add<Particles>({.picture = "seabattle/puff",
                                                                      .colours = {kSun, kCream},
                                                                      .burst = 12,
                                                                      .speed = 520,
                                                                      .spread = 110,
                                                                      .size = 60,
                                                                      .drag = 5,
                                                                      .playOnEnable = false})});
}

/// A cross from corner to corner, shown once the ship has sunk.
void addStrike(Object& likeness) {
    constexpr float kWidth = 9;
    const Vec2 size = likeness.size();
    // ShipOver finds the cross as child 0 of the likeness, so nothing may be added to the likeness
    // before it. The likeness hangs from its top edge, which is why the cross is placed at the
    // centre of the rect and not at the origin.
    Object& strike =
        likeness.child({.name = "Struck", .at = likeness.rect().centre(), .active = false});
    // Each bar is as long as the diagonal plus its own width. On a likeness of 39 by 156 the
    // diagonal is about 160.8, so the bars are 169.8 long and lean about 76 degrees either way.
    for (const float slope : {1.0f, -1.0f}) {
        strike
            .child({.size = {length(size) + kWidth, kWidth},
                    .angle = angleOf({size.x, size.y * slope})})
            .add<Shape>({.colour = kInk, .radius = kRound});
    }
}

/// The fleet in small, beside its sea.
void addTally(Object& board, const Navy& navy, Side side) {
    constexpr float kZoom = 39;
    constexpr float kGap = 11;
    Object& column =
        addSeat(board, side).child({.at = {0, -kSeaReach * kBattleZoom + 8}, .size = {72, 800}});
    column.add<Shape>({.colour = kCream, .radius = 28, .outline = 5});
    // The first likeness starts 22 pixels under the column's edge.
    float top = column.rect().max.y - 2 * kGap;
    for (std::size_t i = 0; i < kFleet.size(); ++i) {
        const Vec2 size = kFleet[i].size() * kZoom;
        Object& likeness = column.child({.at = {0, top}, .size = size, .pivot = {0.5f, 1}});
        // Ships and kFleet are paired by index, so the side's ships must already be listed, in the
        // order of kFleet.
        navy.ships[i]->visualObject =
            likeness.add<Sprite>({.picture = painted(kFleet[i].picture, colourOf(side))});
        addStrike(likeness);
        // Likenesses hang from their top edge, so the next one starts a full height and a gap
        // lower: after one of 117 pixels, 128 further down.
        top -= size.y + kGap;
    }
}

void addBattleScreen(Manager& match, Object& canvas) {
    match.countDownPanel = kit::countdown().object();
    match.countDownPanel->setActive(false);
    match.scorePanel = canvas.child({.active = false});
    Object& board = canvas.child({.at = {kMarginX, 0}, .size = {100, 1660}, .active = false});
    // Gets no colour here, since PlayerChange paints it before the first shot.
    match.visualShipBoard = board.add<Shape>({.radius = 42, .outline = 6});

    for (const Side side : {Side::Red, Side::Blue}) {
        const Navy navy = match.navy(side);
        addCannon(canvas, navy, side);
        addTally(board, navy, side);
        // The two badges stand on either side of the middle, 70 pixels from it, in the margin
        // across from the tally.
        Object& holder =
            match.scorePanel->child({.at = {-kMarginX, 70 * endOf(side)}, .scale = Vec2{0.85f}});
        navy.scoreText = kit::scoreBadge(holder, side, {});
        navy.winPanel = kit::winPanel(side, false).panel;
    }
}

void buildMissile(Object& missile) {
    missile.setSize({40, 80});
    missile.add<Sprite>({.picture = "seabattle/missile"});
}

void buildGame(Scene& scene) {
    Object& canvas = addCanvas(kGameCanvas);
    // Lifting and placing have sources with a clip of their own, which are started with play().
    // The other two sources are handed a sound each time through playOnce().
    auto& match =
        scene.add<Manager>({.cellTemplate = buildCell,
                            .missile = buildMissile,
                            .crane = addCamera(scene),
                            .all_as = scene.add<AudioSource>(),
                            .button_as = scene.add<AudioSource>(),
                            .shipTouch_as = scene.add<AudioSource>({.clip = &kLiftSound}),
                            .shipPlace_as = scene.add<AudioSource>({.clip = &kLaunchSound}),
                            .canonFire = &kCannonSound,
                            .shipExplode = &kBlastSound,
                            .waterSplash = &kSplashSound,
                            .winClip = &sounds::kWin,
                            .click = &sounds::kClick});
    scene.add<SeaBattle_BotBehavior>();
    // The waters come before the battle screen, whose tally gives each ship its likeness and so
    // needs the fleets to be there.
    for (const Side side : {Side::Red, Side::Blue}) addWaters(scene, side, match.navy(side));
    addMenus(match);
    addSetupScreens(match, canvas);
    addBattleScreen(match, canvas);
    kit::exitButton(canvas, {-468, 892}, Manager::Mainmenu);
}

} // namespace

void defineScenes(Scene& scene) { scene.define(kGame.firstScene, buildGame); }

} // namespace vantorel::SeaBattle
