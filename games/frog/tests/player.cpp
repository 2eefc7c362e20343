#include "tools/rig/player.h"

#include "games/frog/environments.h"
#include "games/frog/game.h"
#include "games/frog/match.h"
#include "games/frog/tongue.h"

namespace vantorel::frog {
namespace {

/// Each person watches the fly that comes next to their frog and taps a little before it passes
/// the mouth, a touch early or late, and holds back when a hazard is about to pass too. Now and
/// then their mind wanders, and a fly goes by, and now and then they tap in a flurry without
/// looking. Some people are much steadier than others.
class FlyWatcher : public vantorel::Player {
public:
    using vantorel::Player::Player;

    void act() override {
        if (!met_) {
            met_ = true;
            for (Seat& seat : seats_) seat.unsteadiness = dice.unit();
        }
        for (auto& seat : seats_) {
            if (rig.finger(seat.finger)) rig.lift(seat.finger);
        }
        const Frog_Gamemanager* match = scene().find<Frog_Gamemanager>();
        if (!match || !match->activeTouch || !match->rotateStone) return;
        for (Seat& seat : seats_) {
            if (seat.side == Side::Blue && match->aiMode) continue;
            play(*match, seat);
        }
    }

private:
    /// From the tap to the middle of the tongue's time at full length.
    static constexpr float kLead = 0.17f;
    /// For the steadiest person and the least steady.
    static constexpr std::pair kTimingError{0.04f, 0.15f};
    static constexpr std::pair kWandering{0.1f, 0.7f};
    static constexpr std::pair kCarelessness{0.05f, 0.3f};
    /// Taps a second without looking.
    static constexpr std::pair kFlurries{0.0f, 0.6f};
    /// A hazard that will pass the mouth within this time, or has just passed it, puts a person
    /// off.
    static constexpr float kWaryAhead = 0.55f;
    static constexpr float kWaryBehind = 0.15f;

    struct Seat {
        Side side;
        int finger;
        /// The fly being watched, and how long before it meets the mouth this person will tap.
        const Object* target = nullptr;
        float lead = kLead;
        /// When the fly being watched was last due.
        float expected = 0;
        bool careless = false;
        /// 0 for the steadiest person, 1 for the least.
        float unsteadiness = 0;

        float of(std::pair<float, float> range) const {
            return lerp(range.first, range.second, unsteadiness);
        }
    };

    /// Seconds until `item` comes round to the tongue of `side`, in [0, a lap).
    static float arrival(const Frog_Gamemanager& match, const Object& item, Side side) {
        const float speed = match.rotationSpeed * static_cast<float>(match.rotationDirection);
        const Vec2 from = item.position() - match.rotateStone->position();
        const float mouth = side == Side::Red ? -90 : 90;
        float way = mouth - angleOf(from);
        if (speed < 0) way = -way;
        way = std::fmod(std::fmod(way, 360.0f) + 360.0f, 360.0f);
        return way / std::abs(speed);
    }

    const Frog_Tongue* tongueOf(Side side) const {
        for (Frog_Tongue* tongue : scene().findAll<Frog_Tongue>()) {
            if (tongue->side() == side) return tongue;
        }
        return nullptr;
    }

    void play(const Frog_Gamemanager& match, Seat& seat) {
        const Frog_Tongue* tongue = tongueOf(seat.side);
        if (!tongue || !tongue->ready() || !match.newEnvironment) return;
        const Object* next = nullptr;
        float nextIn = 1e9f;
        bool hazardNear = false;
        for (Object* item : match.newEnvironment->children()) {
            if (!item->active() || (item->tag != kFlyTag && item->tag != kSharpTag)) continue;
            const float in = arrival(match, *item, seat.side);
            if (item->tag == kSharpTag) {
                const float lap = 360 / match.rotationSpeed;
                hazardNear = hazardNear || in < kWaryAhead || in > lap - kWaryBehind;
            } else if (in < nextIn) {
                next = item;
                nextIn = in;
            }
        }
        if (dice.chance(seat.of(kFlurries) * clock().realDelta())) return tap(seat);
        if (!next) return;
        // A new fly, or the same one come round again after it went by, is a new chance.
        const bool cameRound = nextIn > seat.expected + 1;
        seat.expected = nextIn;
        if (next != seat.target || cameRound) {
            seat.target = next;
            seat.lead = kLead + dice.real(-1, 1) * seat.of(kTimingError);
            seat.careless = dice.chance(seat.of(kCarelessness));
            if (dice.chance(seat.of(kWandering))) seat.lead = -1;
        }
        if (nextIn > seat.lead || (hazardNear && !seat.careless)) return;
        tap(seat);
    }

    void tap(Seat& seat) {
        seat.target = nullptr;
        rig.touch(seat.finger, {dice.real(-330, 330), dice.real(250, 520) * endOf(seat.side)});
    }

    bool met_ = false;
    std::array<Seat, 2> seats_{Seat{.side = Side::Red, .finger = 1},
                               Seat{.side = Side::Blue, .finger = 2}};
};

const Enlisted<FlyWatcher> kScript({.game = kGame.name});

} // namespace
} // namespace vantorel::frog
