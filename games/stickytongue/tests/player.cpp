#include "tools/rig/player.h"

#include "games/stickytongue/fly.h"
#include "games/stickytongue/game.h"
#include "games/stickytongue/match.h"
#include "games/stickytongue/tongue.h"

namespace vantorel::stickytongue {
namespace {

/// Plays both frogs as people would: the shooter looks at the fly, guesses where it is going and
/// taps a little ahead of it, now quick and now slow; the other side keeps the fly on the move,
/// swerving now and then, away from the edges.
class StickyTonguePlayer : public Player {
public:
    using Player::Player;

    void act() override {
        const Tongue_Gamemanager* match = Tongue_Gamemanager::Instance.get();
        if (!match || !match->activeGame) return rig.liftAll();
        const Object& fly = *match->fly;
        const Vec2 place = fly.position();
        velocity_ = lerp(velocity_, (place - lastPlace_) / std::max(clock().delta(), 1e-4f), 0.3f);
        lastPlace_ = place;

        const Side shooter = match->blueShoots() ? Side::Blue : Side::Red;
        const Side steerer = shooter == Side::Red ? Side::Blue : Side::Red;
        if (playedBy(shooter, *match)) shoot(shooter, *match, place);
        if (playedBy(steerer, *match)) steer(steerer, *match, place);
    }

private:
    static bool playedBy(Side side, const Tongue_Gamemanager& match) {
        return side == Side::Red || !match.aiMode;
    }

    static int fingerOf(Side side) { return static_cast<int>(side); }

    void shoot(Side side, const Tongue_Gamemanager& match, Vec2 fly) {
        constexpr float kShortestLook = 0.35f;
        constexpr float kLongestLook = 1.6f;
        // How far ahead of the fly the tap goes, in seconds of its flight, and how far out it may
        // be. Taps go on the water, not onto the banks.
        constexpr float kLongestLead = 0.15f;
        constexpr float kAimError = 1;
        constexpr Vec2 kPond{2.9f, 3.2f};
        const int finger = fingerOf(side);
        // A tap is a press and a lift in the next frame.
        if (rig.finger(finger)) return rig.lift(finger);
        const Object& frog = side == Side::Red ? *match.redFrog : *match.blueFrog;
        if (!match.activeTouch || !frog.active()) {
            look_ = dice.real(kShortestLook, kLongestLook);
            return;
        }
        if (!frog.get<Tongue_TongueController>().tongueWork) return;
        if ((look_ -= clock().realDelta()) > 0) return;
        look_ = dice.real(kShortestLook, kLongestLook);
        const Vec2 guess = fly + velocity_ * dice.real(0, kLongestLead) + dice.inDisc() * kAimError;
        const Vec2 aim = glm::clamp(guess, -kPond, kPond);
        rig.touch(finger, camera().toScreen(aim));
    }

    void steer(Side side, const Tongue_Gamemanager& match, Vec2 fly) {
        constexpr float kStickRange = 84;
        constexpr float kSwervesASecond = 1.4f;
        // Now and then the thumb comes off the stick for a moment.
        constexpr float kRestsASecond = 0.8f;
        constexpr float kShortestRest = 0.3f;
        constexpr float kLongestRest = 1.2f;
        const int finger = fingerOf(side);
        const Object& stick = side == Side::Red ? *match.joyStick : *match.joyStick2;
        if (!match.activeTouch || !stick.active()) {
            if (rig.finger(finger)) rig.lift(finger);
            return;
        }
        if ((rest_ -= clock().realDelta()) > 0) return;
        if (dice.chance(kRestsASecond * clock().realDelta())) {
            rest_ = dice.real(kShortestRest, kLongestRest);
            return rig.lift(finger);
        }
        const bool swerve = dice.chance(kSwervesASecond * clock().realDelta());
        const bool outward = nearEdge(fly) && dot(way_, fly) > 0;
        if (rig.finger(finger) && !swerve && !outward) return;
        way_ = direction(dice.real(0, 360));
        if (nearEdge(fly)) way_ = normalized(normalized(-fly) + way_ * 0.5f);
        rig.touch(finger, screenPoint(stick) + way_ * kStickRange * dice.real(0.5f, 1));
    }

    /// Near an edge the fly is steered back toward the middle.
    static bool nearEdge(Vec2 fly) {
        constexpr Vec2 kSafeReach{2.2f, 2.5f};
        return std::abs(fly.x) > kSafeReach.x || std::abs(fly.y) > kSafeReach.y;
    }

    Vec2 lastPlace_{};
    Vec2 velocity_{};
    Vec2 way_{};
    float look_ = 0;
    float rest_ = 0;
};

const Enlisted<StickyTonguePlayer> kScript({.game = kGame.name, .waitsFor = "each of red's shots"});

} // namespace
} // namespace vantorel::stickytongue
