#include "tools/rig/player.h"

#include "games/frozenbeaks/game.h"
#include "games/frozenbeaks/match.h"

namespace vantorel::frozenbeaks {
namespace {

/// Holds each person's stick towards the fish that it fancies, steering round the hole, and now
/// and then lets go to slide. Each seed is a different pair of people: how often they look up, how
/// steady their thumb is, and how often they misjudge the hole.
class PenguinPlayer : public Player {
public:
    using Player::Player;

    void act() override {
        if (scene().leaving()) return;
        const auto& match = FrozenBeaks_Manager::Instance;
        if (!match || !match->player1) return;
        play(0, *match->player1, match->holePosition->position());
        if (!match->isBotMode) play(1, *match->player2, match->holePosition->position());
    }

private:
    /// A way that passes nearer the hole's middle than this goes round it.
    static constexpr float kHoleBerth = 1.45f;
    static constexpr float kStickShare = 0.9f;

    struct Hand {
        Vec2 way{};
        bool down = false;
        /// Lets go until then, to slide.
        double slideUntil = 0;
        /// Remembers the fish being chased.
        Ref<Object> goal;
        bool forgetsTheHole = false;
        /// From 0 to 1: how often this person looks up, how steady the thumb is, and how soon
        /// the finger comes down again after a fish.
        float skill = 0;
        float glances = 0;
        float wobble = 0;
    };

    void play(int finger, const FrozenBeaks_PenguinController& penguin, Vec2 hole) {
        Hand& hand = hands_[static_cast<std::size_t>(finger)];
        const Object& me = penguin.object();
        const bool over = FrozenBeaks_Manager::Instance->isGameComplete;
        if (!me.active() || over || penguin.falling() || clock().time() < hand.slideUntil) {
            letGo(finger, hand);
            return;
        }
        if (hand.glances == 0) meet(hand);
        if (dice.chance(hand.glances * clock().realDelta())) think(hand, me.position(), hole);
        if (hand.way == Vec2{}) {
            letGo(finger, hand);
            return;
        }
        const FrozenBeaks_PenguinJoystick& stick = *penguin.joystick;
        rig.touch(finger, screenPoint(stick.object()) + hand.way * stick.range * kStickShare);
        hand.down = true;
    }

    void letGo(int finger, Hand& hand) {
        if (!hand.down) return;
        rig.lift(finger);
        hand.down = false;
    }

    void meet(Hand& hand) {
        hand.skill = dice.unit() * dice.unit();
        hand.glances = 0.8f + 3 * hand.skill;
        hand.wobble = 16 - 12 * hand.skill;
    }

    void think(Hand& hand, Vec2 here, Vec2 hole) {
        if (hand.goal && !stillThere(hand.goal) && hand.down &&
            dice.chance(0.9f - 0.6f * hand.skill)) {
            // The fish is gone: the thumb lifts while the eyes look for the next one.
            hand.goal = nullptr;
            hand.slideUntil = clock().time() + dice.real(0.3f, 2.4f - 1.5f * hand.skill);
            return;
        }
        if (!stillThere(hand.goal)) {
            hand.goal = choose(here);
            hand.forgetsTheHole = dice.chance(carelessness_);
        }
        if (!hand.goal) {
            hand.way = {};
            return;
        }
        const Vec2 there = hand.goal->position();
        Vec2 way = hand.forgetsTheHole ? normalized(there - here) : around(here, there, hole);
        way = rotated(way, dice.real(-1, 1) * hand.wobble);
        hand.way = way;
        // Near the fish a person lets go and slides onto it, and takes a moment to choose the
        // next one; a long, clear run tempts one to slide the rest of it.
        const float away = distance(here, there);
        const bool near = away < 1.2f + 1.5f * (1 - hand.skill);
        if (hand.down && ((near && dice.chance(0.7f - 0.5f * hand.skill)) ||
                          (away > 3 && dice.chance(sliding_)))) {
            hand.slideUntil = clock().time() + dice.real(0.4f, 1.8f - hand.skill);
        }
    }

    static bool stillThere(const Ref<Object>& fish) {
        return fish && !fish->get<FrozenBeaks_Fish>().isDestroyed;
    }

    /// The nearest fish that has landed, most of the time; sometimes the next one.
    Object* choose(Vec2 here) {
        std::vector<std::pair<float, Object*>> landed;
        for (Object* fish : scene().findAllTagged(kFishTag)) {
            const auto& body = fish->get<FrozenBeaks_Fish>();
            if (body.enabled() && !body.isDestroyed)
                landed.emplace_back(distance(here, fish->position()), fish);
        }
        if (landed.empty()) return nullptr;
        std::ranges::sort(landed, {}, &std::pair<float, Object*>::first);
        const bool second = landed.size() > 1 && dice.chance(0.25f);
        return landed[second ? 1 : 0].second;
    }

    /// Straight at the fish, or past the hole's edge on the nearer side if the way crosses it.
    static Vec2 around(Vec2 here, Vec2 there, Vec2 hole) {
        const Vec2 way = normalized(there - here);
        const float along = dot(hole - here, way);
        const Vec2 across = hole - here - way * along;
        if (along <= 0 || along >= distance(here, there) || length(across) >= kHoleBerth)
            return way;
        const Vec2 side = length(across) > 0.01f ? -normalized(across) : perpendicular(way);
        return normalized(hole + side * (kHoleBerth + 0.3f) - here);
    }

    const float carelessness_ = dice.real(0.04f, 0.2f);
    const float sliding_ = dice.real(0.05f, 0.25f);
    std::array<Hand, 2> hands_;
};

const Enlisted<PenguinPlayer> kScript({.game = kGame.name});

} // namespace
} // namespace vantorel::frozenbeaks
