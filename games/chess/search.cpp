#include "games/chess/search.h"

#include <limits>
#include <numeric>

namespace vantorel::chess {
namespace {

/// A side that cannot move has lost, in check or not.
constexpr int kBlackHasLost = std::numeric_limits<int>::min();
constexpr int kWhiteHasLost = std::numeric_limits<int>::max();
constexpr int kDecisiveLead = 290;

} // namespace

Search::Search(const Position& position, int plies, Random& order)
    : position_(position), plies_(plies) {
    std::array<PieceId, Position::kMostPieces> shuffled{};
    std::iota(shuffled.begin(), shuffled.end(), 0);
    order.shuffle(shuffled);
    // Each side's pieces in that order. One that is off the board now stays off throughout.
    for (const PieceId id : shuffled) {
        if (id >= std::ssize(position.ActiveChessmans()) || !position[id].current.onBoard())
            continue;
        Side& side = sides_[position[id].isWhite ? 0 : 1];
        side.pieces[side.count++] = id;
    }
}

int Search::Think() { return AlphaBeta(plies_, true, kBlackHasLost, kWhiteHasLost); }

int Search::AlphaBeta(int depth, bool isMax, int alpha, int beta) {
    return search<true>(depth, isMax, alpha, beta);
}

int Search::MiniMax(int depth, bool isMax) {
    return search<false>(depth, isMax, kBlackHasLost, kWhiteHasLost);
}

bool Search::isGameOver() const { return std::abs(StaticEvaluationFunction()) > kDecisiveLead; }

template <bool kCuts>
int Search::search(int depth, bool isMax, int alpha, int beta) {
    const bool root = depth == plies_;
    if (depth <= 0 || (!root && isGameOver())) return StaticEvaluationFunction();

    int best = isMax ? kBlackHasLost : kWhiteHasLost;
    const Side& side = sides_[isMax ? 1 : 0];
    for (const PieceId id : std::span(side.pieces).first(side.count)) {
        for (const Square to : position_.PossibleMoves(id)) {
            int value = 0;
            if (depth == 1) {
                // The position after the move is not searched, but only counted.
                value = position_.balanceAfter(id, to);
            } else {
                const State state = position_.Move(id, to);
                value = search<kCuts>(depth - 1, !isMax, alpha, beta);
                position_.Undo(state);
            }

            const bool better = isMax ? value > best : value < best;
            if (better) best = value;
            // Even when every move loses, one has to be played.
            if (root && (better || NPCSelectedChessman == kNobody)) {
                NPCSelectedChessman = id;
                move = to;
            }
            if (isMax) {
                alpha = std::max(alpha, best);
            } else {
                beta = std::min(beta, best);
            }
            if (kCuts && alpha >= beta) return best;
        }
    }
    return best;
}

} // namespace vantorel::chess
