/*
 * Picks a cell for the computer at three strengths. Easy draws any empty cell, while Medium and
 * Hard share one alpha-beta search and differ only in its depth. The search tries the cells
 * LegalMoves gives it, so a win or a needed block narrows the tree, and it scores the boards where
 * it stops with Heuristic. Nothing is kept between calls.
 */
#include "games/tictactoe/computer.h"

#include <limits>

#include "engine/core/random.h"

namespace vantorel::tictactoe {
namespace {

constexpr int kRedHasWon = std::numeric_limits<int>::min();
constexpr int kBlueHasWon = std::numeric_limits<int>::max();
constexpr int kTwoInALine = 100;
// The first mark is tried at this depth and the last at 0, so 2 looks three marks ahead, and 9 is
// more than the 8 that would fill an empty board.
constexpr int kMediumDepth = 2;
constexpr int kHardDepth = 9;

constexpr int markOf(Side side) { return side == Side::Blue ? kBlueMark : kRedMark; }

/// Alpha-beta for either side. Of equal cells the later is taken.
AI::Choice search(const Board& board, Side side, int alpha, int beta, int depth) {
    const std::vector<int> moves = AI::LegalMoves(board, side);
    if (moves.empty()) return {.value = AI::Heuristic(board)};

    const bool maximising = side == Side::Blue;
    AI::Choice best{.value = maximising ? kRedHasWon : kBlueHasWon};
    for (const int cell : moves) {
        Board next = board;
        next[cell] = markOf(side);
        const int value = depth == 0 ? AI::Heuristic(next)
                                     : search(next, opposite(side), alpha, beta, depth - 1).value;
        // An equal value replaces the best, so a side that loses whatever it does still gets a
        // cell. Red's win equals blue's starting value, and a strict test would leave the cell at
        // -1.
        if (maximising ? value < best.value : value > best.value) continue;
        best = {cell, value};
        if (maximising) {
            alpha = std::max(alpha, value);
        } else {
            beta = std::min(beta, value);
        }
        if (alpha >= beta) break;
    }
    return best;
}

int bestCell(const Board& board, Side side, int depth) {
    return (side == Side::Blue ? AI::Maximize : AI::Minimize)(board, kRedHasWon, kBlueHasWon, depth)
        .cell;
}

} // namespace

int AI::Easy(const Board& board) {
    const std::vector<int> moves = PossibleMoves(board);
    return random().pick(moves);
}

int AI::Medium(const Board& board, Side whoseTurn) {
    return bestCell(board, whoseTurn, kMediumDepth);
}

int AI::Hard(const Board& board, Side whoseTurn) { return bestCell(board, whoseTurn, kHardDepth); }

std::vector<int> AI::PossibleMoves(const Board& board) {
    std::vector<int> empty;
    for (int cell = 0; cell < kCells; ++cell) {
        if (board[cell] == kEmpty) empty.push_back(cell);
    }
    return empty;
}

std::vector<int> AI::LegalMoves(const Board& board, Side whoseTurn) {
    std::vector<int> blocks;
    for (const SolutionLine& line : SolutionLines(board)) {
        if (line.Sum() == 2 * markOf(whoseTurn)) return {line.WinningMove()};
        // Adds cell 2 for blue when red holds 0 and 1. The loop runs on, since a later line may
        // still win; a cell that blocks two lines is listed twice.
        if (line.Sum() == -2 * markOf(whoseTurn)) blocks.push_back(line.WinningMove());
    }
    return blocks.empty() ? PossibleMoves(board) : blocks;
}

int AI::Heuristic(const Board& board) {
    int total = 0;
    for (const SolutionLine& line : SolutionLines(board)) {
        if (line.HasWinner()) return line.Winner() == kRedMark ? kRedHasWon : kBlueHasWon;
        // Red on 0 and 1 against blue on 4 scores -100 for the top row, -1 for the left column,
        // and 1 each for the middle row and the 2-4-6 diagonal: -99.
        total += std::abs(line.Sum()) == 2 ? line.Sum() / 2 * kTwoInALine : line.Sum();
    }
    return total;
}

AI::Choice AI::Maximize(const Board& board, int alpha, int beta, int depth) {
    return search(board, Side::Blue, alpha, beta, depth);
}

AI::Choice AI::Minimize(const Board& board, int alpha, int beta, int depth) {
    return search(board, Side::Red, alpha, beta, depth);
}

} // namespace vantorel::tictactoe
