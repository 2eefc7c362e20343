#pragma once

#include <array>

namespace vantorel::tictactoe {

/// What a cell holds. The marks are opposite numbers, so the sum of a line tells who is ahead on
/// it.
inline constexpr int kEmpty = 0;
inline constexpr int kRedMark = -1;
inline constexpr int kBlueMark = 1;

inline constexpr int kCells = 9;

/// Row by row, from the top left.
using Board = std::array<int, kCells>;

/// Three cells in a line, on a board that must outlive it.
class SolutionLine {
public:
    static constexpr int kCount = 8;

    /// Lines 1 to 3 are the rows, 4 to 6 the columns, 7 and 8 the diagonals.
    SolutionLine(const Board& board, int number);

    int index1 = 0;
    int index2 = 0;
    int index3 = 0;

    int Sum() const {
        return (*playingBoard)[index1] + (*playingBoard)[index2] + (*playingBoard)[index3];
    }
    bool HasWinner() const { return Sum() == 3 * kRedMark || Sum() == 3 * kBlueMark; }
    /// The winner's mark, or `kEmpty`.
    int Winner() const { return HasWinner() ? (*playingBoard)[index1] : kEmpty; }
    /// The empty cell of a line that holds two marks.
    int WinningMove() const;

private:
    const Board* playingBoard;
};

std::array<SolutionLine, SolutionLine::kCount> SolutionLines(const Board& board);

} // namespace vantorel::tictactoe
