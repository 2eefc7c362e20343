#include "tools/rig/player.h"

#include "games/conquest/game.h"
#include "games/conquest/match.h"

namespace vantorel::conquest {
namespace {

/// Each person looks the map over for a while, picks the country that is cheapest to take, weak
/// and near, and drags there from as many of their strongest countries as it takes, and from any
/// that can grow no more. Some look longer than others, some are bolder, and everyone grows
/// impatient in the end.
class General : public vantorel::Player {
public:
    using vantorel::Player::Player;

    void act() override {
        if (!met_) {
            met_ = true;
            for (Seat& seat : seats_) {
                seat.thinking = dice.real(kThinking.first, kThinking.second);
                seat.carelessness = dice.real(kCarelessness.first, kCarelessness.second);
                seat.boldness = dice.real(kBoldness.first, kBoldness.second);
                seat.wait = seat.thinking;
            }
        }
        const GameManager* match = GameManager::instance.get();
        const Timer_Counter* counter = Timer_Counter::instance.get();
        for (Seat& seat : seats_) {
            if (seat.side == Side::Blue && mode != Mode::Two) continue;
            if (!match || !counter || !counter->GameStart || match->gamecomplete ||
                match->allstate.empty()) {
                lift(seat);
                continue;
            }
            play(*match, seat);
        }
    }

private:
    /// Seconds between drags, for the quickest person and the slowest.
    static constexpr std::pair kThinking{1.5f, 8.0f};
    /// How many more troops than the target's a person wants to send.
    static constexpr std::pair kBoldness{-2.0f, 6.0f};
    /// The share of their attacks that a person aims at a country picked without a thought.
    static constexpr std::pair kCarelessness{0.0f, 0.6f};
    /// Troops a person leaves at home at least.
    static constexpr float kLeastToSend = 4;
    /// Frames a finger takes from one country to the next.
    static constexpr int kFramesPerLeg = 10;
    /// A person thinks this many troops a unit of way is worth, as the target grows meanwhile.
    static constexpr float kDistanceCost = 1.5f;
    /// With this many times the other side's troops, a person goes all in.
    static constexpr float kPressingLead = 2;
    /// How much readier to be short a person grows at each look that finds no chance.
    static constexpr float kImpatience = 3;

    struct Seat {
        Side side;
        int finger;
        float thinking = 2;
        float boldness = 0;
        float carelessness = 0;
        float wait = 2;
        /// Troops a person is ready to be short by, after waiting for their chance.
        float impatience = 0;
        /// The way the finger goes: the sources, then the target.
        std::vector<Ref<country>> route;
        int leg = 0;
        int frame = 0;
    };

    static Vec2 screenOf(Vec2 world) { return camera().toScreen(world); }

    /// A point of the country that a finger can take, clear of units landing on it.
    static std::optional<Vec2> grip(const country& land) {
        const Vec2 centre = land.anchor().position();
        for (const Vec2 offset : {Vec2{0, 0.3f}, Vec2{0, -0.5f}, Vec2{0.4f, 0}, Vec2{-0.4f, 0},
                                  Vec2{0, 0.6f}, Vec2{0, 0}}) {
            const Collider* hit = colliderAt(centre + offset);
            if (hit && hit->object().find<country>() == &land) return centre + offset;
        }
        return std::nullopt;
    }

    void lift(Seat& seat) {
        if (rig.finger(seat.finger)) rig.lift(seat.finger);
        seat.route.clear();
    }

    void play(const GameManager& match, Seat& seat) {
        if (!seat.route.empty()) return drag(seat);
        if ((seat.wait -= clock().delta()) > 0) return;

        seat.wait = seat.thinking * dice.real(0.6f, 1.4f);
        plan(match, seat);
        if (seat.route.empty()) return;
        const std::optional<Vec2> start = grip(*seat.route.front());
        if (!start) return seat.route.clear();
        rig.touch(seat.finger, screenOf(*start));
        seat.leg = 0;
        seat.frame = 0;
    }

    /// The cheapest country to take, and enough of the side's strongest countries to take it.
    /// Someone who has waited long enough throws in everything.
    void plan(const GameManager& match, Seat& seat) {
        const bool red = seat.side == Side::Red;
        std::vector<Ref<country>> mine;
        for (const Ref<country>& land : match.allstate) {
            if (land && land->owned(red) && land->army >= kLeastToSend) mine.push_back(land);
        }
        if (mine.empty()) return;
        std::ranges::sort(
            mine, [](const Ref<country>& a, const Ref<country>& b) { return a->army > b->army; });
        const Vec2 from = mine.front()->anchor().position();
        Ref<country> best;
        float bestCost = 1e9f;
        for (const Ref<country>& land : match.allstate) {
            if (!land || land->owned(red)) continue;
            const float cost =
                land->army + kDistanceCost * glm::distance(from, land->anchor().position());
            if (cost < bestCost) {
                best = land;
                bestCost = cost;
            }
        }
        if (!best) return;
        if (dice.chance(seat.carelessness)) {
            const Ref<country>& any = match.allstate[static_cast<std::size_t>(
                dice.below(static_cast<int>(match.allstate.size())))];
            if (any && !any->owned(red)) best = any;
        }
        // Well ahead, a person throws everything at the other side's weakest country.
        float ours = 0;
        float theirs = 0;
        Ref<country> weakest;
        for (const Ref<country>& land : match.allstate) {
            if (!land) continue;
            if (land->owned(red)) ours += land->army;
            if (!land->owned(!red)) continue;
            theirs += land->army;
            if (!weakest || land->army < weakest->army) weakest = land;
        }
        if (weakest && ours > kPressingLead * theirs) {
            seat.route = mine;
            seat.route.push_back(weakest);
            return;
        }
        const float wanted = bestCost + seat.boldness - seat.impatience;
        float sending = 0;
        std::vector<Ref<country>> route;
        // A country at its cap grows no more, so it always joins in.
        for (const Ref<country>& land : mine) {
            const bool full = land->army >= static_cast<float>(land->maxArmyHold);
            if (sending > wanted && !full) continue;
            route.push_back(land);
            sending += land->army;
        }
        if (sending <= wanted) {
            seat.impatience += kImpatience;
            return;
        }
        seat.impatience = 0;
        seat.route = route;
        seat.route.push_back(best);
    }

    void drag(Seat& seat) {
        const std::size_t next = static_cast<std::size_t>(seat.leg) + 1;
        if (next >= seat.route.size() || !seat.route[next] || !seat.route[seat.leg]) {
            return lift(seat);
        }
        const bool last = next + 1 == seat.route.size();
        const Vec2 from = seat.route[seat.leg]->anchor().position();
        std::optional<Vec2> to =
            last ? grip(*seat.route[next]) : seat.route[next]->anchor().position();
        if (!to) to = seat.route[next]->anchor().position();
        ++seat.frame;
        rig.touch(seat.finger, screenOf(lerp(from, *to,
                                             static_cast<float>(seat.frame) /
                                                 static_cast<float>(kFramesPerLeg))));
        if (seat.frame < kFramesPerLeg) return;
        seat.frame = 0;
        if (!last) {
            ++seat.leg;
            return;
        }
        // One more frame at rest over the target, so the release lands there.
        seat.leg = static_cast<int>(seat.route.size());
    }

    bool met_ = false;
    std::array<Seat, 2> seats_{Seat{.side = Side::Red, .finger = 1},
                               Seat{.side = Side::Blue, .finger = 2}};
};

// Two sides that both pile their troops into one country can fight a round for ten minutes before
// the last country falls: one match in two hundred runs to thirteen minutes.
const Enlisted<General> kScript({.game = kGame.name, .limit = 900});

} // namespace
} // namespace vantorel::conquest
