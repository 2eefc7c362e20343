#include "tools/rig/player.h"

#include "games/trickycups/game.h"
#include "games/trickycups/match.h"
#include "games/trickycups/result.h"

namespace vantorel::trickycups {
namespace {

/// Watches the coin, and loses track of it now and then. Each person taps once a round, after a
/// moment's thought, on the button before the cup that they believe hides it.
class CupWatcher : public Player {
public:
    using Player::Player;

    void act() override {
        Board_TrickyCups* board = scene().find<Board_TrickyCups>();
        if (!board || !board->finalResult || !board->finalResult->TimerOn) {
            answered_ = {false, false};
            thinking_ = {dice.real(0.4f, 3.5f), dice.real(0.4f, 3.5f)};
            thought_ = 0;
            return;
        }
        thought_ += clock().realDelta();
        for (const int player : {1, 2}) {
            if (player == 2 && holder().isVsBOT) continue;
            std::size_t index = static_cast<std::size_t>(player - 1);
            if (answered_[index] || thought_ < thinking_[index]) continue;
            answered_[index] = true;
            const int slot = dice.chance(kFollows) ? board->slotOf(*board->correctAnswer)
                                                   : dice.below(board->numberofcups);
            const auto& row = player == 1 ? board->player1 : board->player2;
            rig.tap(row.at(static_cast<std::size_t>(slot))->object());
            return;
        }
    }

private:
    /// How often a person keeps track of the coin through the swaps.
    static constexpr float kFollows = 0.65f;

    std::array<bool, 2> answered_{};
    std::array<double, 2> thinking_{};
    double thought_ = 0;
};

const Enlisted<CupWatcher> kScript({.game = kGame.name, .limit = 900});

} // namespace
} // namespace vantorel::trickycups
