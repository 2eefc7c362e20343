#pragma once

#include <array>
#include <map>
#include <vector>

#include "engine/core/random.h"

namespace vantorel::FourInARow {

struct Cell {
    int column = 0;
    /// Row 0 is the top.
    int row = 0;

    bool operator==(const Cell&) const = default;
};

/// The board and the side to move. Red moves first. A plain value that is cheap to copy.
class Field {
public:
    enum class Piece : std::uint8_t { Empty, Red, Blue };
    static constexpr int kLongestSide = 10;

    /// Throws for a board with a side longer than `kLongestSide`.
    Field(int numRows, int numColumns, int numPiecesToWin, bool allowDiagonally);

    int NumRows() const { return numRows; }
    int NumColumns() const { return numColumns; }
    /// True when red is to move.
    bool IsPlayersTurn() const { return isPlayersTurn; }
    int PiecesNumber() const { return piecesNumber; }
    /// `Empty` off the board.
    Piece at(Cell cell) const;

    /// A copy that has forgotten the last drop.
    Field Clone() const;
    /// Drops a piece of the side to move and returns its row, or -1 for a full column.
    int DropInColumn(int col);
    void SwitchPlayer() { isPlayersTurn = !isPlayersTurn; }

    bool ContainsEmptyCell() const { return piecesNumber < numRows * numColumns; }
    bool hasRoom(int column) const { return filled[column] < numRows; }
    std::vector<int> GetPossibleDrops() const;
    /// How many columns have room; the same as the size of `GetPossibleDrops`, without a list.
    int countPossibleDrops() const;
    /// The row that a drop would land in, for each column that has room.
    std::map<int, int> GetPossibleCells() const;
    /// -1 on a full board.
    int GetRandomMove(Random& generator = random()) const;

    /// Whether the last drop completed a line.
    bool CheckForVictory() const;
    /// The cells of that line; empty if there is none.
    std::vector<Cell> winningLine() const;
    /// Whether the side to move has a line anywhere on the board.
    bool CheckForWinner() const;

private:
    /// A run of equal pieces: its first cell, the step to the next, and its length.
    struct Run {
        Cell first;
        Cell step;
        int length = 0;
    };
    Run longestRunThrough(Cell cell) const;
    /// How many pieces equal to `piece` follow `cell` along `way`, counting no further than `most`.
    int runAlong(Cell cell, Cell way, Piece piece, int most) const;
    /// -1 for a full column.
    int lowestEmptyRow(int column) const { return numRows - 1 - filled[column]; }
    Piece sideToMove() const { return isPlayersTurn ? Piece::Red : Piece::Blue; }

    int numRows;
    int numColumns;
    int numPiecesToWin;
    bool allowDiagonally;
    std::array<std::array<Piece, kLongestSide>, kLongestSide> field{};
    /// The pieces in each column, so that a drop finds its row at once.
    std::array<std::int8_t, kLongestSide> filled{};
    bool isPlayersTurn = true;
    int piecesNumber = 0;
    int dropColumn = 0;
    int dropRow = 0;
};

} // namespace vantorel::FourInARow
