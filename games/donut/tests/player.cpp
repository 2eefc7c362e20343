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
        for (const Side side : {Side::Red, Side::Blue}) {
            if (side == Side::Red || mode == Mode::Two) play(side);
        }
    }

private:
    /// The spread of a person's timing, in degrees of the spin.
    static constexpr float kMisjudgement = 8;
    /// The share of dashes back into the ring that are made in a hurry, four times as wide.
    static constexpr float kFlustered = 0.25f;
    static constexpr float kHurry = 4;
    /// How far either side of the target the donut still counts as lined up, in degrees.
    static constexpr float kWindow = 60;
    /// The share of attacks that a person makes with a double tap; a dash home always has one.
    static constexpr float kDoubleTaps = 0.4f;

    /// What one side's person has in mind.
    struct Intent {
        /// How early or late, in degrees, the next tap falls.
        std::optional<float> aim;
        /// Has tapped in this sweep.
        bool tapped = false;
        /// Taps again at once.
        bool again = false;
    };

    void play(Side side) {
        const int finger = static_cast<int>(side);
        if (rig.finger(finger)) return rig.lift(finger);

        const GameManagerDonut* match = GameManagerDonut::Instance.get();
        if (!match || match->gameState != GAMESTATE::GAME || match->isGameOver) return;
        const Object& mine = side == Side::Red ? *match->player : *match->ai;
        const Object& theirs = side == Side::Red ? *match->ai : *match->player;
        const DonutController& donut = mine.get<DonutController>();
        if (!donut.button || !donut.button->interactable) return;
        const Vec2 button = screenPoint(donut.button->object());

        Intent& intent = intents_[static_cast<std::size_t>(finger)];
        // Presses stack: a second tap while the donut is on its way pushes it further.
        if (intent.again) {
            intent.again = false;
            return rig.touch(finger, button);
        }
        if (!donut.rotate) return intent.aim.reset();

        const bool out = match->IsOutOfCircularRange(&mine);
        const Vec2 target = out ? match->circularRange->position() : theirs.position();
        // The donut turns counter-clockwise, so the error shrinks as it sweeps on to the target.
        const float error = turnBetween(mine.angle(), angleOf(target - mine.position()) - 90);
        // One tap a sweep: the next waits until the donut has turned well away.
        if (std::abs(error) > kWindow) intent.tapped = false;
        if (intent.tapped) return;
        if (!intent.aim) {
            const bool hurried = out && dice.unit() < kFlustered;
            intent.aim = dice.real(-kMisjudgement, kMisjudgement) * (hurried ? kHurry : 1.0f);
        }
        if (error > *intent.aim || error < *intent.aim - kWindow) return;
        intent = {.tapped = true, .again = out || dice.unit() < kDoubleTaps};
        rig.touch(finger, button);
    }

    std::array<Intent, 2> intents_;
};

const Enlisted<DonutTapper> kScript({.game = kGame.name, .survivors = {kHolderName}});

} // namespace
} // namespace vantorel::donut
