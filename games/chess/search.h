#pragma once

#include "engine/core/random.h"
#include "games/chess/rules.h"

namespace vantorel::chess {

/// An alpha-beta search over material, on a copy of a position. Black maximises.
class Search {
public:
    /// `order` shuffles the pieces, so that equal moves vary from game to game.
    Search(const Position& position, int plies, Random& order);

    /// The move chosen at the root: the first of the best. `kNobody` when there is no legal move.
    PieceId NPCSelectedChessman = kNobody;
    Square move;

    /// Searches for black, and returns the value of the position.
    int Think();
    int AlphaBeta(int depth, bool isMax, int alpha, int beta);
    /// The same value the slow way, with no cuts.
    int MiniMax(int depth, bool isMax);
    int StaticEvaluationFunction() const { return position_.balance(); }
    /// Whether one side leads by so much that looking further is not worth while.
    bool isGameOver() const;

private:
    template <bool kCuts>
    int search(int depth, bool isMax, int alpha, int beta);

    Position position_;
    int plies_;
    /// The pieces of one side that are on the board, in the order that they are tried.
    struct Side {
        std::array<PieceId, Position::kMostPieces> pieces{};
        int count = 0;
    };
    /// White's, then black's.
    std::array<Side, 2> sides_{};
};

} // namespace vantorel::chess
