/*
 * Keeps the board and answers where a piece lands, which columns are open and whether there is a
 * line. A drop updates the cell, the column's count, the total and the place of the last drop
 * together; the victory check then looks only through that place. Dropping does not pass the turn:
 * the caller does so with SwitchPlayer. A quick test that stops early and a full measurement of
 * runs both find lines, and they must agree.
 */
#include "games/fourinarow/rules.h"

#include <span>
#include <stdexcept>

namespace vantorel::FourInARow {
namespace {

/// The two straight ways, then the two diagonal ones.
constexpr std::array<Cell, 4> kWays{{{0, 1}, {1, 0}, {1, 1}, {1, -1}}};

// Negative steps walk backwards: from column 3, row 2, along {1, -1}, -2 steps give column 1, row
// 4.
Cell stepped(Cell from, Cell way, int steps) {
    return {from.column + way.column * steps, from.row + way.row * steps};
}

} // namespace

Field::Field(int numRows, int numColumns, int numPiecesToWin, bool allowDiagonally)
    : numRows(numRows), numColumns(numColumns), numPiecesToWin(numPiecesToWin),
      allowDiagonally(allowDiagonally) {
    // The arrays measure kLongestSide each way whatever the board's size, so a longer side would
    // index past them.
    if (std::max(numRows, numColumns) > kLongestSide)
        throw std::invalid_argument("the board is too large");
}

Field::Piece Field::at(Cell cell) const {
    const bool onBoard =
        cell.column >= 0 && cell.column < numColumns && cell.row >= 0 && cell.row < numRows;
    // Empty off the board also ends the walks in longestRunThrough, which look for a piece that is
    // not Empty.
    return onBoard ? field[cell.column][cell.row] : Piece::Empty;
}

Field Field::Clone() const {
    Field copy = *this;
    copy.dropColumn = copy.dropRow = 0;
    return copy;
}

int Field::DropInColumn(int col) {
    // Pieces stack from the bottom: with 6 rows and 2 pieces in the column this is 6 - 1 - 2 = 3,
    // and with 6 pieces it is -1. The column itself must lie on the board.
    const int row = lowestEmptyRow(col);
    if (row < 0) return row;
    field[col][row] = sideToMove();
    dropColumn = col;
    dropRow = row;
    ++filled[col];
    ++piecesNumber;
    return row;
}

std::vector<int> Field::GetPossibleDrops() const {
    std::vector<int> columns;
    columns.reserve(numColumns);
    for (int column = 0; column < numColumns; ++column) {
        if (hasRoom(column)) columns.push_back(column);
    }
    return columns;
}

int Field::countPossibleDrops() const {
    int count = 0;
    for (int column = 0; column < numColumns; ++column) count += hasRoom(column);
    return count;
}

std::map<int, int> Field::GetPossibleCells() const {
    std::map<int, int> cells;
    for (const int column : GetPossibleDrops()) cells[column] = lowestEmptyRow(column);
    return cells;
}

// Playouts draw tens of thousands of these for one move, so it builds no list.
int Field::GetRandomMove(Random& generator) const {
    // On a full board the loop below would never end.
    if (!ContainsEmptyCell()) return -1;
    for (;;) {
        // Full columns are drawn again, which leaves the open ones equally likely without listing
        // them.
        const int column = generator.below(numColumns);
        if (hasRoom(column)) return column;
    }
}

Field::Run Field::longestRunThrough(Cell cell) const {
    const Piece piece = at(cell);
    Run longest;
    if (piece == Piece::Empty) return longest;
    for (const Cell way : std::span(kWays).first(allowDiagonally ? 4 : 2)) {
        int behind = 0;
        int ahead = 0;
        while (at(stepped(cell, way, -behind - 1)) == piece) ++behind;
        while (at(stepped(cell, way, ahead + 1)) == piece) ++ahead;
        // Two pieces behind and one ahead make 2 + 1 + 1 = 4, starting two steps back. Of equally
        // long runs the first in the order of kWays is kept.
        if (behind + 1 + ahead > longest.length)
            longest = {stepped(cell, way, -behind), way, behind + 1 + ahead};
    }
    return longest;
}

int Field::runAlong(Cell cell, Cell way, Piece piece, int most) const {
    int steps = 0;
    for (Cell next = stepped(cell, way, 1); steps < most; next = stepped(next, way, 1), ++steps) {
        // One unsigned comparison tells both sides of the board.
        const bool onBoard =
            static_cast<unsigned>(next.column) < static_cast<unsigned>(numColumns) &&
            static_cast<unsigned>(next.row) < static_cast<unsigned>(numRows);
        if (!onBoard || field[next.column][next.row] != piece) break;
    }
    return steps;
}

// Every drop of a playout asks this, so it stops counting as soon as a line is long enough.
bool Field::CheckForVictory() const {
    const Cell cell{dropColumn, dropRow};
    const Piece piece = at(cell);
    // Before the first drop the remembered place is the empty top left cell, so a new board has no
    // victory.
    if (piece == Piece::Empty) return false;
    for (const Cell way : std::span(kWays).first(allowDiagonally ? 4 : 2)) {
        // The count behind needs only what is left of the goal: for 4 in a line with 2 found
        // ahead, it stops after 1, and 1 + 2 + 1 = 4.
        const int ahead = runAlong(cell, way, piece, numPiecesToWin - 1);
        const Cell back{-way.column, -way.row};
        if (1 + ahead + runAlong(cell, back, piece, numPiecesToWin - 1 - ahead) >= numPiecesToWin)
            return true;
    }
    return false;
}

std::vector<Cell> Field::winningLine() const {
    const Run run = longestRunThrough({dropColumn, dropRow});
    std::vector<Cell> cells;
    // A run longer than the goal gives all its cells, so five in a row with a goal of 4 returns
    // five; a shorter run returns none.
    for (int i = 0; run.length >= numPiecesToWin && i < run.length; ++i)
        cells.push_back(stepped(run.first, run.step, i));
    return cells;
}

// Scans the whole board and does not use the last drop. It asks about the side to move, so after
// SwitchPlayer it no longer sees a line that the previous side has just made.
bool Field::CheckForWinner() const {
    for (int column = 0; column < numColumns; ++column) {
        for (int row = 0; row < numRows; ++row) {
            if (at({column, row}) == sideToMove() &&
                longestRunThrough({column, row}).length >= numPiecesToWin)
                return true;
        }
    }
    return false;
}

} // namespace vantorel::FourInARow
