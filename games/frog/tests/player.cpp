#include "tools/rig/player.h"

#include "games/frog/environments.h"
#include "games/frog/game.h"
#include "games/frog/match.h"
#include "games/frog/tongue.h"

namespace vantorel::frog {
namespace {

/// Each person watches the fly that comes next to their frog and taps a little before it passes
/// the mouth, a touch early or late, and holds back when a hazard is about to pass too. Now and
/// then their mind wanders, and a fly goes by.
class FlyWatcher : public vantorel::Player {
public:
    using vantorel::Player::Player;

    void act() override {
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
    static constexpr float kTimingError = 0.06f;
    static constexpr float kWandering = 0.2f;
    static constexpr float kCarelessness = 0.1f;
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
        bool careless = false;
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
        if (!next) return;
        if (next != seat.target) {
            seat.target = next;
            seat.lead = kLead + dice.real(-1, 1) * kTimingError * 1.7f;
            seat.careless = dice.chance(kCarelessness);
            if (dice.chance(kWandering)) seat.lead = -1;
        }
        if (nextIn > seat.lead || (hazardNear && !seat.careless)) return;
        seat.target = nullptr;
        const Vec2 at{dice.real(-330, 330), dice.real(250, 520) * endOf(seat.side)};
        rig.touch(seat.finger, at);
    }

    std::array<Seat, 2> seats_{Seat{.side = Side::Red, .finger = 1},
                               Seat{.side = Side::Blue, .finger = 2}};
};

const Enlisted<FlyWatcher> kScript({.game = kGame.name});

} // namespace
} // namespace vantorel::frog
