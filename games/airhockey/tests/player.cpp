#include "tools/rig/player.h"

#include "games/airhockey/game.h"
#include "games/airhockey/table.h"

namespace vantorel::airhockey {
namespace {

/// Guards its goal, gets behind a puck in its half and drives it at the other goal, with a person's
/// reaction time and hand speed.
class AirHockeyPlayer : public Player {
public:
    using Player::Player;

    void act() override {
        play(Side::Red);
        if (mode == Mode::Two) play(Side::Blue);
    }

private:
    static constexpr float kGlancesASecond = 9;
    static constexpr float kHandSpeed = 16;

    void play(Side side) {
        const Object* mallet = scene().findTagged(malletTagOf(side));
        const Object* puck = scene().findTagged(kPuckTag);
        if (!mallet || !puck) return;
        const int finger = static_cast<int>(side);
        if (!rig.finger(finger)) return rig.touch(finger, screenPoint(*mallet));

        // Thought out as red; blue's table is the same turned half round.
        const float turn = -endOf(side);
        if (dice.chance(kGlancesASecond * clock().realDelta())) {
            aims_[finger] = aim(mallet->position() * turn, puck->position() * turn) * turn;
        }
        const Vec2 hand = camera().toWorld(*rig.finger(finger));
        rig.touch(finger, camera().toScreen(
                              moveTowards(hand, aims_[finger], kHandSpeed * clock().realDelta())));
    }

    Vec2 aim(Vec2 mallet, Vec2 puck) {
        const Rect reach{kIce.min + kMalletRadius,
                         {kIce.max.x - kMalletRadius, -kNeutralBand - 0.02f}};
        if (puck.y > 0.1f) return {puck.x / 3, -6.5f};
        const Vec2 shot = normalized(Vec2{dice.real(-3, 3), kIce.max.y} - puck);
        const Vec2 behind = puck - shot * 2.2f;
        const bool linedUp = dot(normalized(puck - mallet), shot) > 0.75f;
        // A puck on the rim has no room behind it, and is knocked off from wherever the mallet is.
        const bool knock = !reach.grown(0.3f).contains(behind) && dice.chance(0.4f);
        return reach.clamp(linedUp || knock ? puck + shot * 0.8f + dice.inDisc() * 0.3f : behind);
    }

    std::array<Vec2, 2> aims_{{{0, -5.5f}, {0, 5.5f}}};
};

const Enlisted<AirHockeyPlayer> kScript({.game = kGame.name,
                                         .waitsFor = "red's serve after a goal"});

} // namespace
} // namespace vantorel::airhockey
