/*
 * Plays chess through the screen for the rig, one tap at a time. While nothing is selected, act
 * chooses a move and taps its first square; once the piece is selected, a later call taps the
 * target.
 */
#include "tools/rig/player.h"

#include "games/chess/game.h"
#include "games/chess/match.h"

namespace vantorel::chess {
namespace {

/// Looks at its own move and the best capture in reply, and likes to leave the other side few
/// moves.
class ChessPlayer : public Player {
public:
    using Player::Player;

    void act() override {
        const BoardManager& board = *BoardManager::Instance;
        if (board.over() || (!board.isWhiteTurn && mode != Mode::Two)) return;
        // Scaled by the frame's time, so about two taps a second come at any frame rate.
        if (!dice.chance(kTapsASecond * clock().realDelta())) return;
        if (board.SelectedChessman == kNobody) choose(board.position, board.isWhiteTurn);
        rig.tap(camera().toScreen(placeOf(board.SelectedChessman == kNobody ? from_ : to_)));
    }

private:
    static constexpr float kTapsASecond = 2;

    // Takes a copy, on which the moves can be tried without touching the board in play.
    void choose(Position position, bool white) {
        // Of two people, one is careless, so that their games end.
        const bool careless = mode == Mode::Two && white == (seed % 2 == 0);
        float best = -1e9f;
        forEachMove(position, white, [&](const State& move) {
            // The noise only breaks near ties for a careful player, but can hide the loss of
            // pieces from a careless one.
            const float value = worth(position, white) + dice.real(0, careless ? 60 : 1);
            if (value <= best) return;
            best = value;
            from_ = move.movedChessman.was.current;
            to_ = position[move.movedChessman.id].current;
        });
    }

    static float worth(Position& position, bool white) {
        // Stays at 10000 when there is no reply, and as a side without a move loses, the winning
        // move scores highest.
        int worst = 10000;
        int replies = 0;
        forEachMove(position, !white, [&](const State&) {
            // The balance is black's lead, so its sign turns for white.
            worst = std::min(worst, white ? -position.balance() : position.balance());
            ++replies;
        });
        return static_cast<float>(worst) - 0.4f * static_cast<float>(replies);
    }

    template <class Visit>
    static void forEachMove(Position& position, bool white, Visit visit) {
        for (PieceId id = 0; id < std::ssize(position.ActiveChessmans()); ++id) {
            if (position[id].isWhite != white) continue;
            for (const Square to : position.PossibleMoves(id)) {
                const State move = position.Move(id, to);
                visit(move);
                position.Undo(move);
            }
        }
    }

    Square from_;
    Square to_;
};

const Enlisted<ChessPlayer>
    kScript({.game = kGame.name, .limit = 300, .endless = true, .waitsFor = "each move"});

} // namespace
} // namespace vantorel::chess
