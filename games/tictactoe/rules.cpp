/*
 * Lists the eight lines of a board by cell index and finds the open cell of a line.
 */
#include "games/tictactoe/rules.h"

#include <tuple>

namespace vantorel::tictactoe {
namespace {

constexpr std::array<std::tuple<int, int, int>, SolutionLine::kCount> kLines{
    {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {0, 3, 6}, {1, 4, 7}, {2, 5, 8}, {0, 4, 8}, {2, 4, 6}}};

} // namespace

SolutionLine::SolutionLine(const Board& board, int number) : playingBoard(&board) {
    // Numbers count from 1; one outside 1 to 8 leaves all three indices at 0.
    if (number >= 1 && number <= kCount) std::tie(index1, index2, index3) = kLines[number - 1];
}

int SolutionLine::WinningMove() const {
    if ((*playingBoard)[index1] == kEmpty) return index1;
    // The third cell is returned untested: with a sum of 2 or -2 it must be the empty one.
    return (*playingBoard)[index2] == kEmpty ? index2 : index3;
}

std::array<SolutionLine, SolutionLine::kCount> SolutionLines(const Board& board) {
    return {{{board, 1},
             {board, 2},
             {board, 3},
             {board, 4},
             {board, 5},
             {board, 6},
             {board, 7},
             {board, 8}}};
}

} // namespace vantorel::tictactoe
