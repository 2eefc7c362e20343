/*
 * Takes a ball that touches the hole: reports it to the match at once, draws it down over
 * suckDuration, then switches it off. The point therefore counts before the ball has sunk, while
 * whiteBallPot turns true only afterwards.
 */
#include "games/minigolf/hole.h"

#include "games/minigolf/match.h"

namespace vantorel::Minigolf {
namespace {

constexpr float kSunkScale = 0.7f;
constexpr float kBurstScale = 2;
constexpr double kBurstGrowSeconds = 0.4;
constexpr double kBurstShrinkSeconds = 0.5;

} // namespace

void GolfPocket::onTriggerEnter(Collider& other) {
    if (other.object().tag != kBallTag) return;
    auto& ball = other.object().get<GolfBall>();
    match().Pocket(ball);
    if (ball.color == BallColor::White) {
        start(WhiteBallReset(ball));
    } else {
        start(SuckDown(ball.object()));
    }
    object().get<AudioSource>().play();
}

Routine GolfPocket::WhiteBallReset(Ref<GolfBall> ball) {
    co_await sink(ball->object());
    ball->WhiteBallPot();
}

Routine GolfPocket::SuckDown(Ref<Object> ball) {
    co_await sink(ball);
    ball->setActive(false);
}

// The ball keeps its velocity, so that the shot does not end before it is down.
Routine GolfPocket::sink(Ref<Object> ball) {
    // Without its collider the ball cannot strike a wall on the way down.
    ball->get<Collider>().setEnabled(false);
    const Vec2 lip = ball->position();
    for (float depth = 0; depth < 1;) {
        // With 0.2 seconds and frames of 0.05, depth runs 0.25, 0.5, 0.75, 1. The clamp ends a
        // long last frame exactly on the hole.
        depth = clamp01(depth + clock().delta() / suckDuration);
        ball->setPosition(lerp(lip, object().position(), depth));
        ball->setScale(lerp(kBallScale, kSunkScale, depth));
        co_await nextFrame();
    }
}

void ParticleCollisionEnable::onEnable() { scaleTo(object(), kBurstScale, kBurstGrowSeconds); }

void ParticleCollisionEnable::onDisable() {
    scaleTo(object(), 0, kBurstShrinkSeconds).then([&burst = object()] { burst.setActive(false); });
}

} // namespace vantorel::Minigolf
