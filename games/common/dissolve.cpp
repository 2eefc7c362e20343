/*
 * Animates a banner with routines that step once a frame and are awaited one after another.
 */
#include "games/common/dissolve.h"

namespace vantorel {
namespace {

constexpr float kBannerSwell = 1.5f;
constexpr float kBannerGrowSeconds = 0.5f;
constexpr double kBannerHold = 1;
constexpr float kBannerFadeSeconds = 1.0f / 3;

} // namespace

// Time is added before the scale is set, and the clamp makes the last step land exactly on `to`.
// From 1 to 1.5 over 0.5 seconds, the scale is 1.25 at 0.25. A duration of zero changes nothing.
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

Routine DissolveAnimation(Ref<Object> banner) {
    // Must be read before the banner grows, as the last step returns to it.
    const Vec2 rest = banner->scale();
    banner->setActive(true);
    co_await scaleEvenly(banner, rest, rest * kBannerSwell, kBannerGrowSeconds);
    co_await seconds(kBannerHold);
    co_await fadeEvenly(banner, 1, 0, kBannerFadeSeconds);
    // Hidden first, so that the return to full opacity and size is not seen.
    banner->setActive(false);
    co_await fadeEvenly(banner, 0, 1, kBannerFadeSeconds);
    co_await scaleEvenly(banner, rest * kBannerSwell, rest, kBannerGrowSeconds);
}

} // namespace vantorel
