#include "tools/rig/player.h"

#include "games/donut/game.h"
#include "games/donut/match.h"

namespace vantorel::donut {
namespace {

/// Watches its donut spin and taps the dash button when it looks lined up: on the other donut,
/// or back on the ring's centre when it is outside. Its timing is off by a person's misjudgement.
class DonutTapper : public Player {
public:
    using Player::Player;

    void act() override {
        play(Side::Red);
        if (mode == Mode::Two) play(Side::Blue);
    }

private:
    /// The spread of a person's timing, in degrees of the spin.
    static constexpr float kMisjudgement = 8;
    static constexpr float kFlustered = 0.25f;
    static constexpr float kWindow = 60;
    /// The share of attacks that a person makes with a double tap.
    static constexpr float kDoubleTaps = 0.4f;
    /// And of dashes back into the ring.
    static constexpr float kDoubleTapsHome = 1;

    void play(Side side) {
        const int finger = static_cast<int>(side);
        if (rig.finger(finger)) return rig.lift(finger);

        const GameManagerDonut* match = GameManagerDonut::Instance.get();
        if (!match || match->gameState != GAMESTATE::GAME || match->isGameOver) return;
        const Object& mine = side == Side::Red ? *match->player : *match->ai;
        const Object& theirs = side == Side::Red ? *match->ai : *match->player;
        const DonutController& donut = mine.get<DonutController>();
        // Presses stack: a second tap while the donut is still on its way pushes it further.
        if (again_[finger] && donut.button && donut.button->interactable) {
            again_[finger] = false;
            return rig.touch(finger, screenPoint(donut.button->object()));
        }
        if (!donut.button || !donut.button->interactable || !donut.rotate) {
            aim_[finger].reset();
            return;
        }
        const bool out = match->IsOutOfCircularRange(&mine);
        const Vec2 target = out ? match->circularRange->position() : theirs.position();
        // The donut turns counter-clockwise, so the error shrinks as it sweeps on to the target.
        const float error = turnBetween(mine.angle(), angleOf(target - mine.position()) - 90);
        // One tap a sweep: the next waits until the donut has turned well away.
        if (std::abs(error) > kWindow) tapped_[finger] = false;
        if (tapped_[finger]) return;
        if (!aim_[finger]) {
            // Out of the ring a person may not notice in time, or may aim wide in a hurry.
            aim_[finger] = dice.real(-kMisjudgement, kMisjudgement) *
                           (out && dice.unit() < kFlustered ? 4.0f : 1.0f);
        }
        if (error > *aim_[finger] || error < *aim_[finger] - kWindow) return;
        aim_[finger].reset();
        tapped_[finger] = true;
        again_[finger] = dice.unit() < (out ? kDoubleTapsHome : kDoubleTaps);
        rig.touch(finger, screenPoint(donut.button->object()));
    }

    std::array<std::optional<float>, 2> aim_;
    std::array<bool, 2> tapped_{};
    std::array<bool, 2> again_{};
};

const Enlisted<DonutTapper> kScript({.game = kGame.name, .survivors = {kHolderName}});

} // namespace
} // namespace vantorel::donut
