/*
 * Builds the three scenes of the game: the choice of mode, the choice of level, and the match. The
 * small build functions are templates, which the generators and components use to make tiles,
 * pieces, markers and effects. A match has two boards with the same rules: one with pictures and
 * colliders, and a bare one on which the computer thinks. The menus leave their choices in holders
 * that outlive their scene, and the match reads them while it is built and played.
 */
#include "games/checkers/computer.h"
#include "games/checkers/framing.h"
#include "games/checkers/menus.h"
#include "games/checkers/pawn.h"
#include "games/checkers/pawn_mover.h"
#include "games/checkers/sounds.h"
#include "games/checkers/taps.h"
#include "games/checkers/turns.h"

namespace vantorel::checkers {
namespace {

constexpr Colour kDarkTile = rgb(0x8F5632);
constexpr Colour kFrameWood = rgb(0xD99A5B);
/// The middle of a piece's face lies this far above that of its picture.
constexpr float kFaceHeight = 0.06f;
constexpr float kCrownRise = 0.2f;

/// A piece's marker lies one order below it, and its crown one above.
enum Order { kFrame = -1, kTiles, kMarkers, kPieces, kEffects = 10 };

std::string manOf(Side side) { return painted("checkers/man", colourOf(side)); }

void buildModeMenu(Scene& scene) {
    // Choosing two players leaves AI_mode untouched; only ComputerMode sets it, so that button
    // needs this instance while the others are static.
    auto& menu = scene.add<PlayerSelection>();
    kit::modeMenu(kGame, {.howToPlay = "Step, jump, and take every piece.",
                          .twoPlayers = PlayerSelection::P_vs_P,
                          .computer = menu.handler(&PlayerSelection::ComputerMode),
                          .back = PlayerSelection::BackTogameSelection});
}

void buildLevelScreen(Scene& scene) {
    auto& menu = scene.add<Difficulties_Modes>();
    // The holder keeps the slider because onStart sets it to the default and PlayButton reads the
    // level from it.
    menu._slider = kit::levelScreen({.play = menu.handler(&Difficulties_Modes::PlayButton),
                                     .back = Difficulties_Modes::BackButton})
                       .slider;
}

void popIn(Object& object, double seconds) {
    // Starts small and grows to full size; outBack swells slightly past 1 before it settles.
    object.setScale(0.4f);
    scaleTo(object, 1, seconds).ease(ease::outBack);
}

void buildTile(Object& tile) {
    // A hair larger than its place, so that no seam shows between two.
    tile.setSize(Vec2{1.012f});
    tile.add<TileProperties>();
    tile.add<Shape>();
    tile.add<Collider>({.form = Form::box({1, 1}), .touchable = true});
    tile.add<TileClickDetector>();
}

void buildTargetMarker(Object& marker) {
    // PawnMover finds the markers by this tag when it clears them, so one without it would stay on
    // the board.
    marker.tag = kHighlightTag;
    marker.order = kMarkers;
    marker.setSize(Vec2{0.8f});
    marker.add<Sprite>({.picture = "checkers/target"});
    popIn(marker, 0.2);
}

void buildSelectionMarker(Object& marker) {
    // Relative to the piece that carries it: 1 - 2 = -1, which puts it level with the target
    // markers and under the piece.
    marker.order = kMarkers - kPieces;
    marker.setSize(Vec2{1.04f});
    marker.add<Shape>({.colour = kSun, .radius = 0.16f, .outline = 0.045f});
    popIn(marker, 0.15);
}

void buildCrown(Object& crown) {
    // Relies on being spawned below a piece that has PawnProperties, as PromoteToKing does.
    const auto& king = crown.parent()->get<PawnProperties>();
    // Set before the position, which depends on the crown's own upward direction.
    crown.setAngle(kit::readingAngle(king.PawnColor));
    // Starts below its final place, and PromoteToKing then lifts it. For an upright crown the
    // height goes from 0.06 - 0.2 = -0.14 to -0.14 + 0.23 = 0.09.
    crown.setLocalPosition(Vec2{0, kFaceHeight} - crown.up() * kCrownRise);
    crown.setSize(Vec2{0.68f});
    crown.order = 1;
    crown.add<Sprite>({.picture = "checkers/crown"});
    crown.add<AudioSource>({.clip = &kCrownSound, .playOnEnable = true});
    popIn(crown, 0.35);
    king.CreatePromotionParticles();
}

void buildStars(Object& stars) {
    stars.order = kEffects;
    // The 0.9 seconds end well before the 5 after which CreatePromotionParticles has the object
    // destroyed.
    stars.add<Particles>({.picture = "shell/star",
                          .colours = {kSun, kSun, kCream},
                          .burst = 18,
                          .seconds = 0.9f,
                          .speed = 4.5f,
                          .size = 0.42f,
                          .spin = 300,
                          .drag = 3});
}

void buildSplinters(Object& splinters) {
    splinters.order = kEffects;
    // No picture is given, because PawnMover::take copies that of the captured piece. It also uses
    // these seconds as the time after which the object is destroyed.
    splinters.add<Particles>(
        {.burst = 9, .seconds = 0.55f, .speed = 4, .radius = 0.2f, .size = 0.46f, .drag = 3.5f});
}

void buildPawn(Object& pawn) {
    // A moving piece gets 2 more, so it passes at 4 over a resting crown at 2 + 1 = 3.
    pawn.order = kPieces;
    pawn.setSize(Vec2{1});
    pawn.add<PawnProperties>({.CrownHeight = kCrownRise + 0.03f,
                              .CrownAppearanceSmoothing = 10,
                              .PositionDifferenceTolerance = 0.01f,
                              .Crown = buildCrown,
                              .PromotionParticles = buildStars,
                              .PawnSelection = buildSelectionMarker});
    // Left without a picture here; the man's picture for each side is given to PawnsGenerator.
    pawn.add<Sprite>();
    pawn.add<Collider>({.form = Form::circle(0.42f), .touchable = true});
    pawn.add<PawnClickDetector>();
}

// Called once for each board, so that each gets validators and lists of its own.
void addRules(Object& board) {
    board.add<TileGetter>();
    board.add<PawnMoveValidator>();
    board.add<MoveChecker>();
    board.add<PromotionChecker>();
}

Object& addBoard(Scene& scene) {
    Object& board = scene.create({.name = "Board", .order = kTiles});
    auto& tiles = board.add<TilesGenerator>();
    tiles.Tile = buildTile;
    tiles.WhiteMaterial = kCream;
    tiles.BlackMaterial = kDarkTile;
    auto& pawns = board.add<PawnsGenerator>();
    pawns.Pawn = buildPawn;
    // White stands for red and black for blue, as in the piece counts and lists.
    pawns.WhiteMaterial = manOf(Side::Red);
    pawns.BlackMaterial = manOf(Side::Blue);
    addRules(board);
    board.add<AudioSource>();
    // At 60 frames a second, 13 covers about 22 percent of the remaining way per frame, so a piece
    // starts fast and slows down. The tolerance ends the glide, which would otherwise only creep
    // closer.
    board.add<PawnMover>({.HorizontalMovementSmoothing = 13,
                          .PositionDifferenceTolerance = 0.01f,
                          .Moves_Highlighter = buildTargetMarker,
                          .splinters = buildSplinters});
    return board;
}

void addFrame(Scene& scene, Object& board) {
    const auto addLayer = [&](float margin, const ShapeOptions& look) {
        // Both layers have order -1, beneath the tiles at 0.
        Object& layer = scene.create({.name = "Frame", .order = kFrame});
        layer.add<FitToBoard>(board, margin);
        layer.add<Shape>(look);
    };
    addLayer(0.38f, {.colour = kFrameWood,
                     .radius = 0.38f,
                     .outline = 0.07f,
                     .shadow = {0, -0.14f},
                     .shadowColour = kInk});
    addLayer(0.055f, {.colour = kInk, .radius = 0.06f});
}

void addComputer(Scene& scene, CPUPlayer& player) {
    Object& board = scene.create({.name = "ComputerBoard"});
    board.add<AIManager>().CPUPlayer = player;
    // These tiles and pieces carry only their properties: no shape, sprite or collider, so they
    // are neither drawn nor tapped.
    board.add<AITilesGenerator>().Tile = [](Object& tile) { tile.add<TileProperties>(); };
    board.add<AIPawnsGenerator>().Pawn = [](Object& pawn) { pawn.add<AIPawnProperties>(); };
    addRules(board);
    // MoveTreeBuilder looks for this on its own object, so the two must share the board.
    board.add<AIPawnMover>();
    player.MoveTreeBuilder = board.add<MoveTreeBuilder>();
}

/// A pile of that side's men, and beside it how many are left.
Label& addPawnCount(Object& hud, Side side) {
    // Both axes are multiplied by the same factor: with -1 the pile goes to (-72, -594) and its
    // count to (72, -594), a half turn of the layout for 1.
    const Vec2 outwards{endOf(side), endOf(side)};
    hud.child({.at = outwards * Vec2{72, 594}, .size = {136, 136}, .angle = facing(side)})
        .add<Sprite>({.picture = painted("checkers/pile", colourOf(side))});
    return kit::scoreBadge(hud, side, outwards * Vec2{-72, 594});
}

void buildMatch(Scene& scene) {
    // Blue's place is taken by a person unless the computer mode was chosen.
    kit::seat({.blue = !isComputer(Side::Blue)});
    Object& board = addBoard(scene);
    addFrame(scene, board);
    // Added in both modes; PawnMover asks whether the player is enabled before it reports a move
    // or asks for one. It must be on the visible board, where PawnMover looks for it.
    addComputer(scene, board.add<CPUPlayer>());
    Camera& camera = kit::backdrop(groundOf(Side::Red));
    camera.object().add<CameraPivotSetter>(board);

    Object& hud = addCanvas();
    const kit::TurnBanners turns = kit::turnBanners(hud, 736);
    // Runs both exit handlers, in the order given.
    kit::exitButton(hud, {-432, 836}, inOrder(Timer_Exit::Exit_Button, Timer_Counter::ExitButton));
    scene.add<Timer_Exit>();
    kit::countdown();
    const kit::ResultPanel redWin = kit::winPanel(Side::Red);
    const kit::ResultPanel blueWin = kit::winPanel(Side::Blue);

    // Belongs on the board as well, since PawnMover fetches it from there. Panels and texts are
    // both listed red first, then blue, and must keep the same order.
    board.add<TurnHandler>({.CameraBackgroundColor = camera,
                            .blueColor = groundOf(Side::Blue),
                            .redColor = groundOf(Side::Red),
                            .Red_turn = turns.red,
                            .Blue_turn = turns.blue,
                            .red_scoreText = addPawnCount(hud, Side::Red),
                            .blue_scoreText = addPawnCount(hud, Side::Blue),
                            .WinningCanvas = {redWin.panel, blueWin.panel},
                            .WinningText = {redWin.text, blueWin.text}});
}

} // namespace

void defineScenes(Scene& scene) {
    // Each name here must be the one that the menus load; sharing the constants keeps the two in
    // step.
    scene.define(kGame.firstScene, buildModeMenu);
    scene.define(kLevelScene, buildLevelScreen);
    scene.define(kPlayScene, buildMatch);
}

} // namespace vantorel::checkers
