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
    static constexpr float kMisjudgement = 14;

    void play(Side side) {
        const int finger = static_cast<int>(side);
        if (rig.finger(finger)) return rig.lift(finger);

        const GameManagerDonut* match = GameManagerDonut::Instance.get();
        if (!match || match->gameState != GAMESTATE::GAME || match->isGameOver) return;
        const Object& mine = side == Side::Red ? *match->player : *match->ai;
        const Object& theirs = side == Side::Red ? *match->ai : *match->player;
        const DonutController& donut = mine.get<DonutController>();
        if (!donut.button || !donut.button->interactable || !donut.rotate) {
            aim_[finger].reset();
            return;
        }
        const Vec2 target = match->IsOutOfCircularRange(&mine) ? match->circularRange->position()
                                                                : theirs.position();
        if (!aim_[finger]) aim_[finger] = dice.real(-kMisjudgement, kMisjudgement);
        // The donut turns counter-clockwise, so the error shrinks as it sweeps on to the target.
        const float error = turnBetween(mine.angle(), angleOf(target - mine.position()) - 90);
        if (error > *aim_[finger] || error < *aim_[finger] - 30) return;
        aim_[finger].reset();
        rig.touch(finger, screenPoint(donut.button->object()));
    }

    std::array<std::optional<float>, 2> aim_;
};

const Enlisted<DonutTapper> kScript({.game = kGame.name, .survivors = {kHolderName}});

} // namespace
} // namespace vantorel::donut
