#include "tools/rig/player.h"

#include "games/tank/driving.h"
#include "games/tank/game.h"
#include "games/tank/weapons.h"

namespace vantorel::Tank {
namespace {

/// Holds both of its sticks: it aims a little ahead of the other tank, not quite right, and drives
/// about its own half, swerving from the shells that it sees coming in time.
class TankPlayer : public Player {
public:
    using Player::Player;

    void act() override {
        if (scene().leaving()) return;
        for (TankController* tank : scene().findAll<TankController>()) {
            const Side side = tank->object().layer == kRedTankLayer ? Side::Red : Side::Blue;
            play(side, *tank);
        }
    }

private:
    static constexpr float kGlancesASecond = 5;
    /// How far ahead of a shell it looks, in seconds, and how near a miss it swerves from.
    static constexpr float kWarning = 1.4f;
    static constexpr float kCloseMiss = 0.75f;
    static constexpr float kShellSpeed = 3;
    static constexpr float kStickShare = 0.9f;

    struct Hand {
        Vec2 goal{};
        Vec2 aim{0, 1};
        Vec2 drive{};
        double rethinkAt = 0;
        Vec2 lastPlace{};
    };

    void play(Side side, const TankController& tank) {
        const Object& me = tank.object();
        const Object* other = opponentOf(side);
        if (!other) return;
        Hand& hand = hands_[static_cast<std::size_t>(side)];
        if (dice.chance(kGlancesASecond * clock().realDelta())) think(side, hand, me, *other);
        const int finger = 2 * static_cast<int>(side);
        push(finger, *tank.movementJoystick, hand.drive);
        push(finger + 1, *tank.turretJoystick, hand.aim);
    }

    static const Object* opponentOf(Side side) {
        return scene().find(side == Side::Red ? "Blue tank" : "Red tank");
    }

    void think(Side side, Hand& hand, const Object& me, const Object& other) {
        const Vec2 here = me.position();
        const Vec2 there = other.position();
        // Leads the other tank by where it will be when the shell gets there, as a person guesses.
        const Vec2 moving = other.get<Body>().velocity;
        const float flight = distance(here, there) / kShellSpeed;
        const Vec2 lead = there + moving * flight * dice.real(0.3f, 1.1f);
        hand.aim = rotated(normalized(lead - here), dice.real(-1, 1) * aimError_);
        // Never exactly straight up, where the gun holds fire.
        if (std::abs(hand.aim.x) < 0.01f) hand.aim.x = 0.05f;

        if (const auto swerve = dodge(side, here)) {
            hand.drive = *swerve;
            return;
        }
        const bool stuck = distance(here, hand.lastPlace) < 0.1f;
        hand.lastPlace = here;
        if (clock().time() >= hand.rethinkAt || stuck || distance(here, hand.goal) < 0.3f) {
            const float end = endOf(side);
            hand.goal = {dice.real(-2.2f, 2.2f), end * dice.real(0.8f, 4.2f)};
            hand.rethinkAt = clock().time() + dice.real(1.2f, 3.5f);
        }
        const Vec2 toGoal = hand.goal - here;
        hand.drive = length(toGoal) < 0.3f ? Vec2{} : limited(toGoal, 1);
    }

    /// Sideways from the first shell of the other side that would pass close, if one is coming.
    std::optional<Vec2> dodge(Side side, Vec2 here) {
        if (!dice.chance(dodging_)) return std::nullopt;
        for (const Bullet* shell : scene().findAll<Bullet>()) {
            if (shell->isEnemyBullet == (side == Side::Blue) || shell->alrdyloaded) continue;
            const Vec2 velocity = shell->object().get<Body>().velocity;
            const Vec2 toMe = here - shell->object().position();
            const float speed2 = dot(velocity, velocity);
            if (speed2 < 1e-4f) continue;
            const float when = dot(toMe, velocity) / speed2;
            const Vec2 miss = toMe - velocity * when;
            if (when < 0 || when > kWarning || length(miss) > kCloseMiss) continue;
            const Vec2 away =
                length(miss) > 0.05f ? normalized(miss) : normalized(perpendicular(velocity));
            return kField.grown(-0.8f).contains(here + away) ? away : -away;
        }
        return std::nullopt;
    }

    void push(int finger, const Joystick& stick, Vec2 way) {
        const Vec2 centre = screenPoint(stick.object());
        rig.touch(finger, centre + way * stick.maxLength() * kStickShare);
    }

    /// Each seed is a different person: how far off its aim may be, in degrees, and how often it
    /// notices a shell in time.
    const float aimError_ = dice.real(6, 16);
    const float dodging_ = dice.real(0.25f, 0.6f);
    std::array<Hand, 2> hands_;
};

const Enlisted<TankPlayer> kScript({.game = kGame.name});

} // namespace
} // namespace vantorel::Tank
