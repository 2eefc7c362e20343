#include "tools/rig/player.h"

#include "games/pool/cue.h"
#include "games/pool/game.h"
#include "games/pool/match.h"

namespace vantorel::pool {
namespace {

/// Goes for the easiest pot that it sees, with an unsteady hand; with none, it just hits a ball of
/// its own.
class PoolPlayer : public Player {
public:
    using Player::Player;

    void act() override {
        const Ref<Pool_GameManager> match = Pool_GameManager::Instance;
        if (!match || !match->activeTouch || !match->snooker->follow) {
            waited_ = 0;
            return;
        }
        const Vec2 cueBall = match->snooker->whiteBall->position();
        waited_ += clock().realDelta();
        if (waited_ < kLookSeconds) return;
        if (!rig.finger(0)) {
            pull_ = -rotated(plan(*match, cueBall), dice.real(-unsteadiness_, unsteadiness_));
            return rig.touch(0, camera().toScreen(cueBall));
        }
        if (waited_ > kLookSeconds + kPullSeconds + kSteadySeconds) {
            waited_ = 0;
            return rig.lift(0);
        }
        // The view widens during the pull, so the finger's place is worked out anew every frame.
        Vec2 pull = pull_ * clamp01((waited_ - kLookSeconds) / kPullSeconds);
        while (!camera().view().contains(cueBall + pull)) pull *= 0.98f;
        rig.touch(0, camera().toScreen(cueBall + pull));
    }

private:
    static constexpr float kLookSeconds = 0.8f;
    static constexpr float kPullSeconds = 0.7f;
    static constexpr float kSteadySeconds = 0.6f;
    /// The cosine of the thinnest cut that it tries.
    static constexpr float kThinnestCut = 0.35f;

    /// What a ball would first touch on its way.
    static std::optional<Hit> lookAlong(const Object& ball, Vec2 way, float reach) {
        return castCircle(ball.position(), kBallRadius, way, reach,
                          {.triggers = false, .except = &ball});
    }

    /// The direction of the shot, at the length of its power.
    Vec2 plan(const Pool_GameManager& match, Vec2 cueBall) {
        const Pool_Snooker2D& cue = *match.snooker;
        Vec2 best = direction(dice.real(0, 360)) * 4.0f;
        float bestEase = 0;
        const auto consider = [&](const Object& target, Vec2 aim, float power, float ease) {
            const auto first = lookAlong(*cue.whiteBall, aim - cueBall, 99);
            if (ease <= bestEase || !first || &first->collider->object() != &target) return;
            best = normalized(aim - cueBall) * power;
            bestEase = ease;
        };
        for (const Ref<Object>& ball : cue.balls) {
            if (ball == cue.whiteBall || !ball->active()) continue;
            if (!match.mayStrike(ball->get<Pool_Ball>())) continue;
            consider(*ball, ball->position(), 3.5f, dice.real(0.001f, 0.002f));
            for (const Ref<Object>& pocket : cue.Pockets) {
                const Vec2 run = pocket->position() - ball->position();
                if (lookAlong(*ball, run, length(run) - 2 * kBallRadius)) continue;
                const Vec2 contact = ball->position() - normalized(run) * (2 * kBallRadius);
                const float cut = dot(normalized(contact - cueBall), normalized(run));
                if (cut < kThinnestCut) continue;
                const float travel = distance(cueBall, contact) + length(run) / cut;
                consider(*ball, contact, 0.6f + 0.26f * travel, cut / travel);
            }
        }
        return best;
    }

    /// The most that its aim is off, in degrees: some seeds play well and others badly.
    const float unsteadiness_ = dice.real(0.5f, 5);
    float waited_ = 0;
    Vec2 pull_{};
};

const Enlisted<PoolPlayer> kScript({.game = kGame.name, .limit = 1800, .waitsFor = "each shot"});

} // namespace
} // namespace vantorel::pool
