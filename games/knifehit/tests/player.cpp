#include "tools/rig/player.h"

#include "games/knifehit/game.h"
#include "games/knifehit/match.h"
#include "games/knifehit/services.h"

namespace vantorel::knifehit {
namespace {

/// Each person looks at the turning log, and throws after a moment's thought, mostly once the path
/// is clear of stuck knives, now and then rashly.
class KnifeHitPlayer : public Player {
public:
    using Player::Player;

    void act() override {
        const GamePlayManager* match = scene().find<GamePlayManager>();
        if (!match || !match->IsGameStart || GameManager_Knife::isGameOver) return;
        if (play(*match, Side::Red)) return;
        if (mode == Mode::Two) play(*match, Side::Blue);
    }

private:
    static constexpr double kShortestThought = 0.25;
    static constexpr double kLongestThought = 1.2;
    static constexpr float kRashness = 0.25f;
    /// Taps land in the middle of each side's half, clear of the exit button and the scores.
    static constexpr Vec2 kTapArea{300, 220};
    static constexpr float kTapReach = 420;

    struct Seat {
        /// The knife being aimed, when to throw it, and whether to wait for a clear path.
        const Object* knife = nullptr;
        double throwAt = 0;
        bool careful = true;
    };

    static bool clear(const Knife_Properties_Red& knife, Side side) {
        const auto hit = castRay(knife.object().position(), {0, -endOf(side)}, 3);
        return hit && hit->collider && hit->collider->object().tag == "Wood";
    }

    /// Whether it tapped.
    bool play(const GamePlayManager& match, Side side) {
        const bool red = side == Side::Red;
        const Knife_Properties_Red* knife =
            red ? match.currentKnife.get()
                : static_cast<const Knife_Properties_Red*>(match.currentKnife_blue.get());
        if (!knife || knife->isFire) return false;
        Seat& seat = seats_[red ? 0 : 1];
        const double now = clock().time();
        if (seat.knife != &knife->object()) {
            seat = {&knife->object(), now + dice.real(kShortestThought, kLongestThought),
                    !dice.chance(kRashness)};
        }
        if (now < seat.throwAt || (seat.careful && !clear(*knife, side))) return false;
        seat.knife = nullptr;
        const Vec2 at{dice.real(-kTapArea.x, kTapArea.x),
                      endOf(side) * (kTapReach + dice.real(-kTapArea.y, kTapArea.y))};
        const int finger = red ? 0 : 1;
        rig.touch(finger, at);
        rig.lift(finger);
        return true;
    }

    std::array<Seat, 2> seats_{};
};

const Enlisted<KnifeHitPlayer> kScript({.game = kGame.name,
                                        .waitsFor = "red's six knives at each log"});

} // namespace
} // namespace vantorel::knifehit
