#pragma once

#include <vector>

#include "games/tictactoe/rules.h"
#include "shell/ui/palette.h"

namespace vantorel::tictactoe {

/// The computer's choice of a cell. Values are from blue's side: blue maximises, red minimises.
class AI {
public:
    struct Choice {
        /// -1 on a full board.
        int cell = -1;
        int value = 0;
    };

    /// Any empty cell.
    static int Easy(const Board& board);
    /// Looks three moves ahead.
    static int Medium(const Board& board, Side whoseTurn);
    /// Looks to the full board. It can be beaten, for it plays on past a completed line.
    static int Hard(const Board& board, Side whoseTurn);

    static std::vector<int> PossibleMoves(const Board& board);
    /// The cell that wins; failing that, those that block; failing that, every empty cell.
    static std::vector<int> LegalMoves(const Board& board, Side whoseTurn);
    static int Heuristic(const Board& board);
    static Choice Maximize(const Board& board, int alpha, int beta, int depth);
    static Choice Minimize(const Board& board, int alpha, int beta, int depth);
};

} // namespace vantorel::tictactoe
