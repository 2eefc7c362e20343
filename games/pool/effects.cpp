/*
 * Runs the pool table's small animations as routines spread over many frames: the ring's pulse,
 * the fading flash of a hard shot, and the pop of a score.
 */
#include "games/pool/effects.h"

#include "games/common/dissolve.h"

namespace vantorel::pool {
namespace {

/// The ring and a score both grow by this much.
constexpr float kSwell = 1.5f;
constexpr double kFlashHold = 0.1;
/// Opacity lost in a second.
constexpr float kFlashFadeRate = 1.5f;
constexpr float kScorePopSeconds = 0.15f;

} // namespace

void Pool_Fader::StartFade() {
    ratio = 0;
    auto& ring = object().get<Sprite>();
    ring.setEnabled(true);
    ring.colour = kWhite;
    start(ScaleUp());
}

Routine Pool_Fader::ScaleUp() {
    // At the default speed of 1 the ring swells for one second and shrinks for another.
    while (ratio < 1) {
        swell(speed * clock().delta());
        co_await nextFrame();
    }
    while (ratio > 0) {
        swell(-speed * clock().delta());
        co_await nextFrame();
    }
}

Routine Pool_Fader::ScaleDown() {
    co_await nextFrame();
    object().get<Sprite>().setEnabled(false);
}

void Pool_Fader::swell(float change) {
    ratio += change;
    // ratio can pass 0 or 1 by part of a frame's step, and the clamp keeps that out of the scale.
    object().setScale(lerp(initialScale, initialScale * kSwell, clamp01(ratio)));
}

Routine Pool_Effect::fadeAway() {
    co_await seconds(kFlashHold);
    co_await fadeEvenly(object(), 1, 0, 1 / kFlashFadeRate);
    destroy(object());
}

Routine ScaleTextAnimation(Ref<Object> label) {
    co_await scaleEvenly(label, Vec2{1}, Vec2{kSwell}, kScorePopSeconds);
    co_await scaleEvenly(label, Vec2{kSwell}, Vec2{1}, kScorePopSeconds);
}

} // namespace vantorel::pool
