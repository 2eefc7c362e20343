#include "tools/rig/player.h"

#include "games/minigolf/game.h"
#include "games/minigolf/match.h"

namespace vantorel::Minigolf {
namespace {

/// Looks for the shortest line to the hole off the walls as they stand, and plays it with an
/// unsteady hand. It does not allow for the wind, or for the turning of the sails.
class Golfer : public vantorel::Player {
public:
    using vantorel::Player::Player;

    void act() override {
        if (!GameManagerMiniGolf::Instance || !match().activeTouch) return;
        looked_ += clock().realDelta();
        if (looked_ < kLookSeconds) return;
        looked_ = 0;
        const Vec2 tee = match().whiteBall->position();
        const float angle = bestLine(tee) + dice.real(-unsteadiness_, unsteadiness_);
        const Vec2 pull = -direction(angle) * dice.real(kShortestPull, kLongestPull);
        rig.drag(camera().toScreen(tee), camera().toScreen(tee + pull), kPullSeconds);
    }

private:
    static constexpr float kLookSeconds = 1.4f;
    static constexpr float kPullSeconds = 1.2f;
    static constexpr float kShortestPull = 3.3f;
    static constexpr float kLongestPull = 4.6f;
    static constexpr int kMostBanks = 2;
    static constexpr float kNoWay = 99;
    /// How near to the middle of the hole a line must pass.
    static constexpr float kOnTarget = 0.15f;

    /// How far a ball would roll to the hole.
    static float wayToHole(Vec2 from, Vec2 way) {
        const Vec2 hole = match().holeObject->position();
        float rolled = 0;
        for (int banks = 0; banks <= kMostBanks; ++banks) {
            const auto hit =
                castCircle(from, kBallRadius, way, kNoWay, {.layers = maskOf(kWallLayer)});
            if (!hit) break;
            if (distance(nearestOnSegment(from, hit->centroid, hole), hole) < kOnTarget)
                return rolled + distance(from, hole);
            rolled += hit->distance;
            from = hit->centroid;
            way = reflected(way, hit->normal);
        }
        return kNoWay;
    }

    static float bestLine(Vec2 tee) {
        const float straight = angleOf(match().holeObject->position() - tee);
        std::pair best{kNoWay, straight};
        for (int off = -70; off <= 70; ++off) {
            const float angle = straight + static_cast<float>(off);
            if (const float way = wayToHole(tee, direction(angle)); way < best.first)
                best = {way, angle};
        }
        return best.second;
    }

    /// The most that its aim is off, in degrees: some seeds play well and others badly.
    const float unsteadiness_ = dice.real(1, 6);
    float looked_ = 0;
};

const Enlisted<Golfer> kScript({.game = kGame.name, .limit = 1500, .waitsFor = "each shot"});

} // namespace
} // namespace vantorel::Minigolf
