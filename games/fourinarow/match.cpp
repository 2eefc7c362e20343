/*
 * Runs a match from laying out the board to the return to the hub. A frame spawns the hovering
 * piece, or moves it with the pointer and starts the coroutine that drops it. That coroutine
 * records the piece in the rules' board, animates the fall and starts the check for an end. One
 * flag for a drop in progress and one for a finished match hold the frame loop off meanwhile. The
 * turn passes after the check, because the result names the side still to move as the winner.
 */
#include "games/fourinarow/match.h"

#include "games/fourinarow/computer.h"
#include "games/fourinarow/menus.h"

namespace vantorel::FourInARow {
namespace {

constexpr float kHoverHeight = 0.85f;
/// A hovering piece is drawn this much higher than where it hovers, clear of the board's rim; the
/// falling piece comes down from there to its cell.
constexpr float kHoverLift = 0.5f;
/// The cells stand in front of the pieces, which show through their holes.
constexpr float kCellZ = -1;
constexpr double kComputerPause = 0.5;
constexpr double kLandingEffectSeconds = 1;
constexpr double kEndPause = 2;
constexpr double kResultPause = 2;

Vec2 placeOf(Cell cell) { return {cell.column, -cell.row}; }

void markWinningLine(const Field& field) {
    for (double delay = 0; const Cell cell : field.winningLine()) {
        Object& star =
            scene().create({.at = placeOf(cell), .size = {0.56f, 0.56f}, .scale = {}, .order = 1});
        star.add<Sprite>({.picture = "shell/star", .colour = kCream});
        // The delay grows before it is used, so the first star pops up after 0.12 s and the fourth
        // after 0.48 s.
        scaleTo(star, 1, 0.3).ease(ease::outBack).delay(delay += 0.12);
    }
}

} // namespace

void GameController::onCreate() {
    // A match between two people keeps the value from its options, which the search for blue's
    // hint in SpawnPiece then uses.
    if (scene_manager::instance->AI_mode) MCTS_Iterations = Difficulty_Modes::instance->ModesValue;
    // No line is longer than the board's longer side, so on 4 by 5 a goal of 6 becomes 5. This
    // comes before CreateField, which hands the goal to the rules.
    numPiecesToWin = std::min(numPiecesToWin, std::max(numRows, numColumns));
    CreateField();
}

void GameController::CreateField() {
    if (gameObjectField) destroy(*gameObjectField);
    gameObjectField = scene().create({.name = "Field"});
    field.emplace(numRows, numColumns, numPiecesToWin, allowDiagonally);
    for (int column = 0; column < numColumns; ++column) {
        for (int row = 0; row < numRows; ++row) {
            const bool left = row == 0 && column == 0;
            const bool right = row == 0 && column == numColumns - 1;
            gameObjectField->spawn(left    ? LeftpieceCurved
                                   : right ? RightpieceCurved
                                           : pieceField,
                                   {.at = placeOf({column, row}), .z = kCellZ});
        }
    }
    // The midpoint of the first and last cells: with 7 columns and 6 rows, (6, -5) / 2 = (3,
    // -2.5).
    camera().object().setPosition(placeOf({numColumns - 1, numRows - 1}) / 2.0f);
}

bool GameController::computersTurn() const {
    return !field->IsPlayersTurn() && scene_manager::instance->AI_mode;
}

void GameController::onFrame() {
    if (!Timer_Counter::instance->GameStart || isCheckingForWinner || isDropping) return;
    BackgroundColor->background = field->IsPlayersTurn() ? redColor : blueColor;
    turns.show(field->IsPlayersTurn() ? Side::Red : Side::Blue);
    if (!gameObjectTurn) {
        gameObjectTurn = SpawnPiece();
        return;
    }
    // The computer's piece is left where SpawnPiece put it, since its x is the chosen column;
    // following the pointer would lose the choice.
    if (!computersTurn()) gameObjectTurn->setPosition(hoverPlace(input().primary().world().x));
    if (computersTurn() || input().primary().released) start(dropPiece(gameObjectTurn));
}

Vec2 GameController::hoverPlace(float x) const {
    // A pointer beside the board holds the piece over the end column. With 7 columns x stays
    // within 0 to 6, so dropPiece rounds it to a column that exists.
    return {std::clamp(x, 0.0f, static_cast<float>(numColumns - 1)),
            gameObjectField->position().y + kHoverHeight};
}

// Blue's piece appears over the computer's choice even for a person: a hint that lasts one frame.
Object& GameController::SpawnPiece() {
    const float x =
        field->IsPlayersTurn()
            ? input().primary().world().x
            : static_cast<float>(searchForColumn(*field, parallelProcesses, MCTS_Iterations));
    Object& piece = scene().spawn(pieceToMove(), {.at = hoverPlace(x)});
    piece.childAt(0).setLocalPosition({0, kHoverLift});
    return piece;
}

Routine GameController::dropPiece(Ref<Object> piece) {
    const int column = roundToEven(piece->position().x);
    const int row = field->DropInColumn(column);
    // A full column changes nothing: isDropping is still false, the piece keeps hovering and the
    // same side tries again.
    if (row < 0) co_return;
    isDropping = true;
    if (computersTurn()) co_await seconds(kComputerPause);

    const Vec2 from{column, piece->position().y};
    const Ref<Object> falling = scene().spawn(pieceToMove(), {.at = from});
    // The hovering piece is hidden here but destroyed only after the fall; onFrame spawns the next
    // one once gameObjectTurn is empty.
    piece->childAt(0).get<Sprite>().setEnabled(false);
    const Ref<Object> disc = falling->childAt(0);
    disc->setLocalPosition({0, kHoverLift});
    // With a dropTime of 4 a fall takes about a quarter of a second from any height. The last step
    // may carry t past 1, so it is clamped and the piece ends exactly on its cell.
    for (float t = 0; t < 1;) {
        t += clock().delta() * dropTime;
        falling->setPosition(lerp(from, placeOf({column, row}), clamp01(t)));
        disc->setLocalPosition({0, kHoverLift * (1 - clamp01(t))});
        co_await nextFrame();
    }
    land(*falling);
    destroy(*piece);

    // The loop below counts on Won having set isCheckingForWinner by the time start returns. After
    // a win or a draw the flag stays set, so the turn does not pass.
    start(Won());
    while (isCheckingForWinner) co_await nextFrame();
    field->SwitchPlayer();
    isDropping = false;
}

void GameController::land(Object& piece) {
    // Row 0 lies at y = 0, so a piece in the top row gets the sound but no landing effect.
    if (piece.position().y < 0) {
        piece.get<Animator>().setTrigger("Trigger");
        piece.childAt(1).setAngle(static_cast<float>(random().whole(50, 359)));
        destroy(piece.childAt(1), kLandingEffectSeconds);
    }
    object().get<AudioSource>().play();
    piece.setParent(gameObjectField.get());
}

Routine GameController::Won() {
    const bool won = field->CheckForVictory();
    isCheckingForWinner = won || !field->ContainsEmptyCell();
    if (!isCheckingForWinner) co_return;

    markWinningLine(*field);
    // Nobody is to move any more.
    turns.red->setActive(false);
    turns.blue->setActive(false);
    co_await seconds(kEndPause);
    const bool red = field->IsPlayersTurn();
    Object& panel = won ? resultPanel(red ? RedWonText : BlueWonText, red ? Side::Red : Side::Blue)
                        : resultPanel(drawText, std::nullopt);
    panel.setActive(true);
    co_await seconds(kResultPause);
    ReturnToHub();
    Exit_button::Exit_Button();
}

} // namespace vantorel::FourInARow
