#include "tools/rig/player.h"

#include "games/sevenup/game.h"
#include "games/sevenup/match.h"
#include "games/sevenup/score.h"

namespace vantorel::sevenup {
namespace {

/// Each person bets in most rounds, a moment after the clock starts, and now and then thinks
/// better of it. Up and down are the safe bets; seven is a gamble.
class SevenUpPlayer : public Player {
public:
    using Player::Player;

    void act() override {
        const Ref<GameManager_7up> match = GameManager_7up::instance;
        if (!match || !match->timerIsRunning || !Timer_Counter::instance->GameStart) return;
        const int round = match->score->Current_Round;
        for (const Side side : {Side::Red, Side::Blue}) {
            if (side == Side::Blue && mode != Mode::Two) continue;
            Plan& plan = plans_[side == Side::Red ? 0 : 1];
            if (plan.round != round) plan = planFor(round);
            if (plan.taps.empty() || !dice.chance(kTapsASecond * clock().realDelta())) continue;
            const Button& button = match->buttonOf(side, plan.taps.back());
            if (!button.interactable) continue;
            plan.taps.pop_back();
            return rig.tap(button.object());
        }
    }

private:
    static constexpr float kTapsASecond = 1.6f;
    static constexpr float kSkips = 0.12f;
    static constexpr float kSevens = 0.18f;
    static constexpr float kSecondThoughts = 0.25f;

    struct Plan {
        int round = 0;
        /// The options still to tap, the last first.
        std::vector<int> taps;
    };

    int anyOption() { return dice.chance(kSevens) ? 0 : dice.whole(1, 2); }

    Plan planFor(int round) {
        Plan plan{.round = round};
        if (dice.chance(kSkips)) return plan;
        plan.taps.push_back(anyOption());
        if (dice.chance(kSecondThoughts)) plan.taps.push_back(anyOption());
        return plan;
    }

    std::array<Plan, 2> plans_{};
};

const Enlisted<SevenUpPlayer> kScript(
    {.game = kGame.name,
     .modes = {Mode::Two, Mode::Computer},
     .idleEscapes = "the computer bets at random, right one time in three, and each miss costs a "
                    "point, so about half its matches end at nought, level"});

} // namespace
} // namespace vantorel::sevenup
