/*
 * Builds the scenes of the chess game: the choice of mode, the choice of level, and the match.
 * defineScenes ties one builder to each scene. The look of a thing is kept as a Template, a
 * function that dresses an object handed to it, so that BoardManager, BoardHighlights and the tile
 * generator can make squares, marks and pieces from it. buildMatch makes the banners and the
 * camera before the BoardManager that takes them, then adds the board, the computer, the timer,
 * the result panels and the pause menu.
 */
#include "games/chess/highlights.h"
#include "games/chess/match.h"
#include "games/chess/menus.h"

namespace vantorel::chess {
namespace {

// Indexed by Kind, so the order has to follow that enum: Kind::King is 3 and finds "chess/king".
constexpr std::array kPiecePictures{"chess/rook", "chess/knight", "chess/bishop",
                                    "chess/king", "chess/queen",  "chess/pawn"};
constexpr Colour kLightSquare = kCream;
constexpr Colour kDarkSquare = rgb(0xB3A8F5);
constexpr Colour kPurple = rgb(0xA64DFF);

// From the bottom layer to the top. A plain enum, so that the values serve directly as an object's
// order and can be subtracted.
enum Order { kFrame, kTiles, kLastMoveOrder, kMarkOrder, kSplashes, kPieces };

void buildModeMenu(Scene& scene) {
    scene.add<MainMenu_Chess>();
    kit::modeMenu(kGame, {.howToPlay = "Tap a piece, then a square. Trap the king.",
                          .twoPlayers = MainMenu_Chess::P_vs_P,
                          .computer = MainMenu_Chess::ComputerMode,
                          .back = MainMenu_Chess::BackTogameSelection});
}

// The component is added first, because the play button is bound to this very instance; the slider
// exists only once the screen is built, and is stored afterwards.
void buildLevelScreen(Scene& scene) {
    auto& menu = scene.add<Difficulty_Chess>();
    menu._slider = kit::levelScreen({.play = menu.handler(&Difficulty_Chess::PlayButton),
                                     .back = Difficulty_Chess::BackButton})
                       .slider;
}

/// A shape that lies on a square.
Template flatShape(float size, const ShapeOptions& look) {
    // Captures by value: the template is called after flatShape has returned, when its arguments
    // are gone.
    return [=](Object& object) {
        layFlat(object);
        object.setSize(Vec2{size});
        object.add<Shape>(look);
    };
}

Template piece(Kind kind, Side side) {
    return [=](Object& object) {
        layFlat(object);
        // The computer has no seat, so its pieces face the one person too.
        object.turn(kit::readingAngle(side));
        // A square is 1 wide, so a piece leaves a gap of 0.01 on either side.
        object.setSize(Vec2{0.98f});
        object.add<Sprite>(
            {.picture = painted(kPiecePictures[static_cast<int>(kind)], colourOf(side))});
    };
}

void buildSplash(Object& splash) {
    splash.name = "Splash";
    splash.order = kSplashes;
    layFlat(splash);
    // The blot starts at 0.3 of its size and springs to full size in a quarter of a second. The
    // fade runs beside it and starts slowly: with a cubic ease, half the time takes away only an
    // eighth of the opacity.
    Object& blot = splash.child({.size = {1.5f, 1.5f}, .scale = Vec2{0.3f}});
    blot.add<Sprite>();
    blot.add<randCutAnim>(std::vector<std::string>{"chess/splash_blot", "chess/splash_burst"});
    scaleTo(blot, 1, 0.25).ease(ease::outBack);
    fadeTo(blot, 0, randCutAnim::kSeconds).ease(ease::inCubic);
}

// The camera hangs 10 above the middle of the board and looks straight down. It starts with red's
// ground colour, since red moves first; BoardManager gets the camera and both colours.
Camera& addCamera() {
    Camera& camera = kit::backdrop(groundOf(Side::Red));
    camera.object().setPosition(Vec3{kBoardCentre, 10, kBoardCentre});
    layFlat(camera.object());
    camera.object().add<CameraPivotSetter_Chess>().offsetSizeValue = -0.1f;
    return camera;
}

void addBoard(Scene& scene) {
    // The board lies in the plane of x and z, so the second centre coordinate goes to z and the
    // height stays 0.
    const Placing centre{.at = {kBoardCentre, 0}, .z = kBoardCentre};
    Object& frame = scene.spawn(flatShape(8.6f, {.colour = kNight,
                                                 .radius = 0.34f,
                                                 .outline = 0.07f,
                                                 .shadow = {0, -0.14f},
                                                 .shadowColour = kInk}),
                                centre);
    frame.layer = kChessPlane;
    // The collider covers the 8 by 8 squares alone. The frame is 8.6 wide, so its rim of 0.3 on
    // each side lies outside.
    frame.add<Collider>({.form = Form::box(Vec2{kBoardSize}), .space = Space::Deep});

    Object& tiles = scene.create(centre);
    tiles.order = kTiles;
    // A hair larger than a square, so that no seam shows between two.
    tiles.add<TilesGenerator_Chess>({.Tile = flatShape(1.012f, {}),
                                     .WhiteMaterial = kLightSquare,
                                     .BlackMaterial = kDarkSquare});

    auto& marks = scene.add<BoardHighlights>();
    marks.object().order = kMarkOrder;
    // Templates are told apart by position: a dot for an empty target, then the selected piece, a
    // capture, castling, and a king in check. Marks that share a square with a piece fill the
    // square, as a small one would be hidden under it.
    marks.templates = {flatShape(0.38f, {.colour = kBlue, .radius = kRound, .outline = 0.045f}),
                       flatShape(1, {.colour = kSun, .radius = 0.1f}),
                       flatShape(1, {.colour = kRed.lighter(0.55f),
                                     .radius = 0.1f,
                                     .outline = 0.08f,
                                     .outlineColour = kRed.darker(0.15f)}),
                       flatShape(0.46f, {.colour = kPurple, .radius = 0.12f, .outline = 0.045f}),
                       flatShape(1, {.colour = rgb(0xFF9A3C),
                                     .radius = 0.1f,
                                     .outline = 0.08f,
                                     .outlineColour = rgb(0xC2261F)})};
    // A soft green that the board uses nowhere else: paler where the piece left, fuller where it
    // stands now.
    for (const bool to : {false, true}) {
        // Indexed by a bool: false for the square left, true for the square reached. The shape is
        // built once and kept in the capture.
        marks.lastMoveTemplates[to] =
            [look = flatShape(1, {.colour = kGreen.lighter(to ? 0.5f : 0.72f), .radius = 0.1f})](
                Object& mark) {
                look(mark);
                // Relative to the marks' own order, set above: 2 - 3 = -1, which puts the last
                // move beneath the other marks.
                mark.order = kLastMoveOrder - kMarkOrder;
            };
    }
}

Object& addResult(Side winner) {
    const kit::ResultPanel result =
        kit::resultPanel({.colour = colourOf(winner), .showsBoard = true, .sound = &sounds::kWin});
    result.text.object().add<UpdateWinner>();
    return result.panel;
}

void addPauseMenu(Scene& scene) {
    auto& pause = scene.add<PauseMenu>();
    Object& panel =
        kit::dialog(addCanvas("Pause", {.order = kit::kMenuOrder}), "Paused", {760, 640});
    kit::button(panel, "Resume", pause.handler(&PauseMenu::Resume),
                {.at = {0, 20}, .size = {600, 150}, .colour = kGreen});
    kit::button(panel, "Exit", Timer_Chess::ExitButton, {.at = {0, -176}, .size = {600, 150}});
    // Hidden only after its buttons are in place; PauseMenu keeps the panel to show it later.
    panel.setActive(false);
    pause.pauseMenuUI = panel;
}

void buildMatch(Scene& scene) {
    // Blue gets a seat only against a person, so AI_mode has to be settled before this scene is
    // built.
    kit::seat({.blue = !MainMenu_Chess::AI_mode});
    Object& hud = addCanvas();
    const kit::TurnBanners turns = kit::turnBanners(hud, 660);
    kit::exitButton(hud, {-432, 836}, Timer_Chess::ExitButton);

    auto& board = scene.add<BoardManager>({.splashTemplate = buildSplash,
                                           .CameraBackgroundColor = addCamera(),
                                           .blueColor = groundOf(Side::Blue),
                                           .redColor = groundOf(Side::Red),
                                           .Red_turn = turns.red,
                                           .Blue_turn = turns.blue});
    for (int index = 0; index < 2 * kKinds; ++index) {
        // Red's six kinds come first, then blue's: index 4 is the red queen, and index 7 gives 7 %
        // 6 = 1, the blue knight.
        board.pieceTemplates[index] =
            piece(static_cast<Kind>(index % kKinds), index < kKinds ? Side::Red : Side::Blue);
    }
    board.object().order = kPieces;
    board.object().add<AudioSource>();
    addBoard(scene);
    scene.add<ChessAI>();
    scene.add<Timer_Chess>();
    scene.add<GameOver>({.Red_Panel = addResult(Side::Red), .Blue_Panel = addResult(Side::Blue)});
    addPauseMenu(scene);
}

} // namespace

void defineScenes(Scene& scene) {
    scene.define(kGame.firstScene, buildModeMenu);
    scene.define(kLevelScene, buildLevelScreen);
    scene.define(kPlayScene, buildMatch);
}

} // namespace vantorel::chess
