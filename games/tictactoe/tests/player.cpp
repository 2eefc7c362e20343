/*
 * Plays the match through the rig by tapping cells, for red alone or, in two-person mode, for both
 * sides. It reads the controller's board and turn, and borrows the computer's LegalMoves to
 * choose.
 */
#include "tools/rig/player.h"

#include "games/tictactoe/computer.h"
#include "games/tictactoe/game.h"
#include "games/tictactoe/match.h"

namespace vantorel::tictactoe {
namespace {

/// Sees a win or a threat most of the time, and otherwise plays anywhere.
class TicTacToePlayer : public Player {
public:
    using Player::Player;

    void act() override {
        // Scaling by the frame's length keeps the pace near one move a second at any frame rate: a
        // frame of 0.02 seconds has a 2% chance.
        if (!dice.chance(kMovesASecond * clock().realDelta())) return;
        const auto& match = scene().get<GameController>();
        if (match.GameOver() || (match.whoseTurn == Side::Blue && mode != Mode::Two)) return;
        const std::vector<int> cells = dice.chance(kAttention)
                                           ? AI::LegalMoves(match.board, match.whoseTurn)
                                           : AI::PossibleMoves(match.board);
        rig.tap(match.tictactoeSpaces[dice.pick(cells)]->object());
    }

private:
    static constexpr float kMovesASecond = 1;
    static constexpr float kAttention = 0.8f;
};

const Enlisted<TicTacToePlayer> kScript({.game = kGame.name, .waitsFor = "each move"});

} // namespace
} // namespace vantorel::tictactoe
