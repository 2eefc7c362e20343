/*
 * Tells the referee about a ball as soon as it enters the trigger, then draws it into the hole
 * over several frames.
 */
#include "games/pool/pocket.h"

#include "games/pool/match.h"

namespace vantorel::pool {
namespace {

constexpr float kSunkScale = 0.7f;

} // namespace

void Pool_Pocket::onTriggerEnter(Collider& other) {
    if (other.object().tag != kBallTag) return;
    auto& ball = other.object().get<Pool_Ball>();
    Pool_GameManager::Instance->Pocket(ball);
    start(SuckDown(ball));
    object().get<AudioSource>().play();
}

Routine Pool_Pocket::SuckDown(Ref<Pool_Ball> ball) {
    Object& sinking = ball->object();
    // With its collider off, a sinking ball can't knock others or set off a pocket again.
    sinking.get<Collider>().setEnabled(false);
    sinking.get<Body>().stop();
    const Vec2 brink = sinking.position();
    for (float elapsed = 0; elapsed < suckDuration;) {
        elapsed += clock().delta();
        // The clamp makes the last step land exactly: 0.52 of 0.5 seconds counts as 1.
        const float sunk = clamp01(elapsed / suckDuration);
        sinking.setPosition(lerp(brink, object().position(), sunk));
        sinking.setScale(lerp(kBallScale, kSunkScale, sunk));
        co_await nextFrame();
    }
    // The cue ball is not switched off here, unlike the others.
    if (ball->color == Pool_Ball::BallColor::White) {
        ball->WhiteBallPot();
    } else {
        sinking.setActive(false);
    }
}

} // namespace vantorel::pool
