#include "games/pool/effects.h"

namespace vantorel::pool {
namespace {

/// The ring, a score and a banner all grow by this much.
constexpr float kSwell = 1.5f;
constexpr double kFlashHold = 0.1;
/// Opacity lost in a second.
constexpr float kFlashFadeRate = 1.5f;
constexpr float kScorePopSeconds = 0.15f;
constexpr float kBannerGrowSeconds = 0.5f;
constexpr double kBannerHold = 1;
constexpr float kBannerFadeSeconds = 1.0f / 3;

Routine scaleEvenly(Ref<Object> object, Vec2 from, Vec2 to, float duration) {
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += clock().delta();
        object->setScale(lerp(from, to, clamp01(elapsed / duration)));
        co_await nextFrame();
    }
}

Routine fadeEvenly(Ref<Object> object, float from, float to, float duration) {
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += clock().delta();
        object->opacity = lerp(from, to, clamp01(elapsed / duration));
        co_await nextFrame();
    }
}

} // namespace

void Pool_Fader::StartFade() {
    ratio = 0;
    auto& ring = object().get<Sprite>();
    ring.setEnabled(true);
    ring.colour = kWhite;
    start(ScaleUp());
}

Routine Pool_Fader::ScaleUp() {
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

Routine DissolveAnimation(Ref<Object> banner) {
    const Vec2 rest = banner->scale();
    banner->setActive(true);
    co_await scaleEvenly(banner, rest, rest * kSwell, kBannerGrowSeconds);
    co_await seconds(kBannerHold);
    co_await fadeEvenly(banner, 1, 0, kBannerFadeSeconds);
    banner->setActive(false);
    co_await fadeEvenly(banner, 0, 1, kBannerFadeSeconds);
    co_await scaleEvenly(banner, rest * kSwell, rest, kBannerGrowSeconds);
}

} // namespace vantorel::pool
