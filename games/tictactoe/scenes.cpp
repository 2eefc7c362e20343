/*
 * Builds the game's two scenes, the menu and the match, and defines them under the names they are
 * loaded by. For the match the controller is made first; then the seats, the wash, the board and
 * the result panels are added, and their parts are stored in the controller's Table fields.
 * GameController works through those fields, so they must be filled, in the order its arrays
 * expect, before the match runs.
 */
#include "games/tictactoe/game.h"
#include "games/tictactoe/match.h"
#include "games/tictactoe/menus.h"

namespace vantorel::tictactoe {
namespace {

constexpr float kCellPitch = 290;
constexpr float kSeatReach = 660;

// Puts the middle cell at the origin with y upwards: cell 0 lies at (-290, 290) and cell 5 at
// (290, 0).
Vec2 placeOf(int cell) { return Vec2{cell % 3 - 1, 1 - cell / 3} * kCellPitch; }

void buildMenu(Scene& scene) {
    auto& menu = scene.add<MenuController>();
    menu.slider = kit::menuWithLevels(kGame,
                                      {.howToPlay = "Take turns. Three in a line wins.",
                                       .twoPlayers = menu.handler(&MenuController::Play2),
                                       .back = BackToHome::HomeNoAds},
                                      menu.handler(&MenuController::Play))
                      .slider;
}

void addBoard(Object& canvas, GameController& match) {
    Object& board = kit::card(canvas, {.name = "Board", .size = {950, 950}});
    for (const float offset : {-kCellPitch / 2, kCellPitch / 2}) {
        board.child({.at = {offset, 0}, .size = {16, 840}})
            .add<Shape>({.colour = kInk, .radius = kRound});
        board.child({.at = {0, offset}, .size = {840, 16}})
            .add<Shape>({.colour = kInk, .radius = kRound});
    }
    for (int cell = 0; cell < kCells; ++cell) {
        Object& space = board.child(
            {.name = fmt::format("Cell {}", cell), .at = placeOf(cell), .size = Vec2{kCellPitch}});
        // GameController's markIn takes the first child of a cell, so the mark's sprite must be
        // added before any other child.
        space.child({.size = {230, 230}}).add<Sprite>();
        match.tictactoeSpaces[cell] =
            space.add<Button>(match.handler(&GameController::tapCell, cell));
    }
    // Only the cell indices are used here, so the board may still be empty. Strokes are stored in
    // the order of SolutionLines, because winningLine returns an index into it.
    for (int number = 0; const SolutionLine& line : SolutionLines(match.board)) {
        const Vec2 span = placeOf(line.index3) - placeOf(line.index1);
        // A stroke is centred on the middle cell and reaches 105 past both outer centres: 580 +
        // 210 = 790 for a row, about 1030 for a diagonal.
        Object& stroke = board.child({.at = placeOf(line.index2),
                                      .size = {length(span) + 210, 50},
                                      .angle = angleOf(span),
                                      .active = false});
        stroke.add<Shape>({.colour = kSun, .radius = kRound, .outline = kit::kOutline});
        match.winningLines[number++] = stroke;
    }
    // Added after the cells and as large as the board, so that it takes the touches meant for them
    // while it is on.
    match.stopImage = board.child({.name = "Cover", .size = board.size()}).add<Control>();
}

/// A side's mark, which it can tap to start, its score and its turn banner.
void addSeat(Object& canvas, GameController& match, Side side) {
    const bool red = side == Side::Red;
    const int seat = red ? 0 : 1;
    // The factor from endOf scales x as well as y, so a seat at the other end also swaps left and
    // right, as for a person sitting opposite.
    const auto at = [side](float x) { return Vec2{x, -kSeatReach} * -endOf(side); };

    // Added before the plate and 44 wider, so 22 of it shows all round as a ring.
    match.turnIcons[seat] = canvas.child({.at = at(-380), .size = {196, 196}});
    match.turnIcons[seat]->add<Shape>({.colour = kSun, .radius = kRound, .outline = kit::kOutline});
    Object& plate = canvas.child(
        {.name = red ? "Red starts" : "Blue starts", .at = at(-380), .size = {152, 152}});
    plate.add<Shape>({.colour = kCream, .radius = kRound, .outline = kit::kOutline});
    plate.child({.size = {100, 100}}).add<Sprite>({.picture = match.playerIcons[seat]});
    (red ? match.xButton : match.oButton) =
        kit::makePressable(plate, match.handler(&GameController::SetFirst, side));
    (red ? match.redTurn : match.blueTurn) = kit::turnBanner(canvas, side, at(0));
    (red ? match.xScoreText : match.oScoreText) = kit::scoreBadge(canvas, side, at(380));
    (red ? match.redTurn : match.blueTurn)->setActive(red);
    match.turnIcons[seat]->setActive(red);
}

void buildMatch(Scene& scene) {
    kit::seat({.blue = store().integer(kOpponentKey).value_or(kPerson) == kPerson});
    auto& match = scene.add<GameController>({.playerIcons = {"tictactoe/cross", "tictactoe/ring"},
                                             .bluecolor = groundOf(Side::Red),
                                             .redcolor = groundOf(Side::Blue),
                                             .bg = kit::backdrop(groundOf(Side::Red)),
                                             .audioClip3 = &sounds::kWin});
    match.audioSource2 = match.object().add<AudioSource>({.levels = {"master", "sfx"}});

    Object& canvas = addCanvas();
    addSeat(canvas, match, Side::Red);
    addSeat(canvas, match, Side::Blue);
    // Comes between the seats and the board, so it tints the seats while the board and its winning
    // stroke stay above it.
    Object& wash = canvas.child({.name = "Wash", .size = canvas.size(), .active = false});
    match.winningPannel = wash.add<Shape>({.colour = kSun.withAlpha(0.8f)});
    kit::coverWindow(wash);
    addBoard(canvas, match);
    kit::exitButton(canvas, {-432, 856}, GameController::ExitToMainMenu);

    match.tiePanel =
        kit::resultPanel({.text = "It's A Tie!", .celebrates = false, .showsBoard = true}).panel;
    // It has no text yet: GameOverScreen writes the winner and colours the card.
    const kit::ResultPanel result = kit::resultPanel({.showsBoard = true});
    match.winningcanvas = result.panel;
    match.winningText2 = result.text;
    match.winningCard = result.card;
}

} // namespace

void defineScenes(Scene& scene) {
    scene.define(kGame.firstScene, buildMenu);
    scene.define(kPlayScene, buildMatch);
}

} // namespace vantorel::tictactoe
