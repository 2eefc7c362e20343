#include "tools/rig/player.h"

#include "games/carbump/game.h"
#include "games/carbump/match.h"

namespace vantorel::carbump {
namespace {

/// Steers round to the side of the other car and drives in, as a person would: with a glance a
/// few times a second, a thumb that is some degrees out, and now and then a moment's pause.
class CarBumpPlayer : public Player {
public:
    using Player::Player;

    void act() override {
        drive(Side::Red);
        if (mode == Mode::Two) drive(Side::Blue);
    }

private:
    static constexpr float kGlancesASecond = 3;
    static constexpr float kWobble = 40;
    /// The share of its glances in which it thinks of swinging round to the side.
    static constexpr float kCunning = 0.35f;
    static constexpr float kPausesASecond = 0.4f;
    static constexpr float kStickRange = 84;
    static constexpr float kSlowestReaction = 0.8f;
    /// How far out to the side it swings before it turns in.
    static constexpr float kSwing = 1;

    void drive(Side side) {
        const int finger = static_cast<int>(side);
        const GameManager_CarBump* match = GameManager_CarBump::instance.get();
        if (!match || match->enteredtheTrigger) return letGo(finger);
        const bool red = side == Side::Red;
        const JoystickPlayerExample& driver = red ? *match->redPlayer : *match->bluePlayer;
        const FixedJoystick& stick = red ? *match->redJoystick : *match->blueJoystick;
        if (rig.finger(finger)) {
            // At the start of a round the car waits for its stick to be pressed anew.
            if (driver.PointerDown || !stick.held()) return letGo(finger);
            if (dice.chance(kPausesASecond * clock().realDelta())) return letGo(finger);
            if (!dice.chance(kGlancesASecond * clock().realDelta())) return;
        } else {
            // It waits for the countdown, and takes a moment to react to anything.
            if (!Timer_Counter::instance || !Timer_Counter::instance->GameStart) return;
            if ((reaction_[finger] -= clock().realDelta()) > 0) return;
        }
        const Object& me = driver.object();
        const Object& other = (red ? *match->bluePlayer : *match->redPlayer).object();
        const Vec2 way = rotated(aim(me, other), dice.real(-kWobble, kWobble));
        rig.touch(finger, screenPoint(stick.object()) + way * kStickRange);
    }

    void letGo(int finger) {
        if (!rig.finger(finger)) return;
        rig.lift(finger);
        reaction_[finger] = dice.real(kSlowestReaction / 2, kSlowestReaction);
    }

    Vec2 aim(const Object& me, const Object& other) {
        const Vec2 body = other.position() - other.up() * 0.2f;
        const Vec2 off = me.position() - body;
        const float across = dot(off, other.right());
        const float lengthways = dot(off, other.up());
        // Beside the body, or close: straight in. Otherwise out to the nearer side first.
        if (std::abs(lengthways) < 0.4f || length(off) < 0.9f || !dice.chance(kCunning))
            return normalized(-off);
        const float sideOf = across >= 0 ? 1.0f : -1.0f;
        const Vec2 beside = body + other.right() * (sideOf * kSwing);
        return normalized(beside - me.position());
    }

    std::array<float, 2> reaction_{};
};

const Enlisted<CarBumpPlayer> kScript({.game = kGame.name});

} // namespace
} // namespace vantorel::carbump
