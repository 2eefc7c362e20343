#include "tools/rig/player.h"

#include <deque>

#include "games/conquest/game.h"
#include "games/conquest/match.h"

namespace vantorel::conquest {
namespace {

/// Each person looks the map over for a while. Where the other side has countries that they can
/// afford to take, they swipe at each of them in turn, from what suffices; otherwise they pick the
/// country that is cheapest to take, weak and near, and drag there from as many of their
/// strongest countries as it takes, and from any that can grow no more. Some look longer than
/// others, some are bolder, and everyone grows impatient in the end.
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
                seat.strikes.clear();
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
    /// With this many times the other side's troops, a person attacks even when short.
    static constexpr float kPressingLead = 2;
    /// How much readier to be short a person grows at each look that finds no chance.
    static constexpr float kImpatience = 3;
    /// Troops more than the target's that a person sends at each of the other side's countries
    /// in a row of strikes, and the seconds between those swipes.
    static constexpr float kStrikeMargin = 3;
    static constexpr double kBetweenStrikes = 0.25;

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
        /// The routes still to swipe, one after another, once this one is done.
        std::deque<std::vector<Ref<country>>> strikes;
        double pause = 0;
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
        if (!seat.strikes.empty()) {
            if ((seat.pause -= clock().delta()) > 0) return;
            seat.pause = kBetweenStrikes;
            seat.route = std::move(seat.strikes.front());
            seat.strikes.pop_front();
            // What was planned a moment ago may no longer hold: a target taken meanwhile needs
            // nothing more, and a source lost can send nothing.
            const bool red = seat.side == Side::Red;
            if (!seat.route.back() || seat.route.back()->owned(red) || !seat.route.front() ||
                !seat.route.front()->owned(red)) {
                seat.route.clear();
                return;
            }
            return begin(seat);
        }
        if ((seat.wait -= clock().delta()) > 0) return;

        seat.wait = seat.thinking * dice.real(0.6f, 1.4f);
        plan(match, seat);
        begin(seat);
    }

    /// Puts the finger down on the route's first country.
    void begin(Seat& seat) {
        if (seat.route.empty()) return;
        const std::optional<Vec2> start = grip(*seat.route.front());
        if (!start) return seat.route.clear();
        rig.touch(seat.finger, screenOf(*start));
        seat.leg = 0;
        seat.frame = 0;
    }

    /// Strikes at every country of the other side that the side can afford to take; failing
    /// that, the cheapest country to take, and enough of the side's strongest countries to take
    /// it. Someone who has waited long enough throws in everything.
    void plan(const GameManager& match, Seat& seat) {
        const bool red = seat.side == Side::Red;
        std::vector<Ref<country>> mine;
        for (const Ref<country>& land : match.allstate) {
            if (land && land->owned(red) && land->army >= kLeastToSend) mine.push_back(land);
        }
        if (mine.empty()) return;
        std::ranges::sort(
            mine, [](const Ref<country>& a, const Ref<country>& b) { return a->army > b->army; });
        float ours = 0;
        float theirs = 0;
        for (const Ref<country>& land : match.allstate) {
            if (land && land->owned(red)) ours += land->army;
            if (land && land->owned(!red)) theirs += land->army;
        }
        // Well ahead, a person goes at the other side's weakest country even when short.
        strike(match, seat, mine, ours > kPressingLead * theirs);
        if (!seat.strikes.empty()) return;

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

    /// One swipe after another, each at one of the other side's countries, weakest first, from
    /// what suffices to take it: so a person finishes the other side off, rather than pile
    /// everything on one country while the ones it left empty fall to single soldiers. A strong
    /// country is kept for a strong target while a smaller one will do. `allIn`: a first target
    /// that everything together can't take is attacked with everything all the same.
    void strike(const GameManager& match, Seat& seat, std::vector<Ref<country>> free, bool allIn) {
        const bool red = seat.side == Side::Red;
        std::vector<Ref<country>> targets;
        for (const Ref<country>& land : match.allstate) {
            if (land && land->owned(!red)) targets.push_back(land);
        }
        std::ranges::sort(targets, [](const Ref<country>& a, const Ref<country>& b) {
            return a->army < b->army;
        });
        const float margin = kStrikeMargin + std::max(seat.boldness, 0.0f);
        for (const Ref<country>& target : targets) {
            if (free.empty()) break;
            const Vec2 at = target->anchor().position();
            const auto need = [&](const country& from) {
                return target->army + margin +
                       kDistanceCost * glm::distance(from.anchor().position(), at);
            };
            const auto enough = [&](const Ref<country>& from) { return from->army > need(*from); };
            std::vector<Ref<country>> sources;
            // The smallest country that takes it alone, or else the strongest together.
            Ref<country> alone;
            for (const Ref<country>& land : free) {
                if (enough(land) && (!alone || land->army < alone->army)) alone = land;
            }
            if (alone) {
                sources.push_back(alone);
            } else {
                float sending = 0;
                for (const Ref<country>& land : free) {
                    if (sending > need(*free.front())) break;
                    sources.push_back(land);
                    sending += land->army;
                }
                // Short even with everything left: the others wait for the next look.
                if (sending <= need(*free.front()) && (!allIn || !seat.strikes.empty())) break;
            }
            std::erase_if(free, [&](const Ref<country>& land) {
                return std::ranges::find(sources, land) != sources.end();
            });
            sources.push_back(target);
            seat.strikes.push_back(std::move(sources));
        }
        seat.pause = 0;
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

// The computer at its hardest piles everything on one country, and a match against it can last
// six or seven minutes before the last country falls; ten is a stall.
const Enlisted<General> kScript({.game = kGame.name});

} // namespace
} // namespace vantorel::conquest
