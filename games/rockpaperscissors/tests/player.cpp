#include "tools/rig/player.h"

#include "games/rockpaperscissors/game.h"
#include "games/rockpaperscissors/round.h"

namespace vantorel::rockpaperscissors {
namespace {

/// Presses a hand at random for each person, now and then changes its mind, and once in a while is
/// too slow to press at all.
class RockPaperScissorsPlayer : public Player {
public:
    using Player::Player;

    void act() override {
        const Ref<GameManager_RPC> round = GameManager_RPC::instance;
        if (!round || !round->timerIsRunning) return;
        // Either person may be the quicker one, so neither is kept waiting by the other's taps.
        std::array sides{Side::Red, Side::Blue};
        if (dice.chance(0.5f)) std::swap(sides[0], sides[1]);
        for (const Side side : sides) {
            if (side == Side::Blue && mode != Mode::Two) continue;
            const Choice chosen = side == Side::Red ? round->Player1Choice : round->Player2Choice;
            const float rate = chosen == kNoChoice ? kPressesASecond : kChangesASecond;
            if (!dice.chance(rate * clock().realDelta())) continue;
            return rig.tap(round->buttonOf(side, dice.pick(kChoices)).object());
        }
    }

private:
    static constexpr float kPressesASecond = 1.5f;
    static constexpr float kChangesASecond = 0.15f;
};

const Enlisted<RockPaperScissorsPlayer> kScript({.game = kGame.name,
                                                 .modes = {Mode::Two, Mode::Computer}});

} // namespace
} // namespace vantorel::rockpaperscissors
