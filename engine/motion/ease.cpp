#include "engine/motion/ease.h"

namespace vantorel::ease {

float linear(float t) { return t; }
float inQuad(float t) { return t * t; }
float outQuad(float t) { return 1 - inQuad(1 - t); }
float inOutQuad(float t) { return t < 0.5f ? 2 * inQuad(t) : 1 - 2 * inQuad(1 - t); }
float inCubic(float t) { return t * t * t; }
float outCubic(float t) { return 1 - inCubic(1 - t); }
float outSine(float t) { return std::sin(t * kPi / 2); }
float inOutSine(float t) { return (1 - std::cos(t * kPi)) / 2; }

namespace {

/// Draws back a little before it leaves.
float inBack(float t) {
    constexpr float kOvershoot = 1.70158f; // a tenth of the way
    return t * t * (t + kOvershoot * (t - 1));
}

} // namespace

float outBack(float t) { return 1 - inBack(1 - t); }

float inBounce(float t) { return 1 - outBounce(1 - t); }

// A fall and three bounces, each a parabola a quarter as high as the one before.
float outBounce(float t) {
    const float x = t * 2.75f;
    if (x < 1) return x * x;
    if (x < 2) return inQuad(x - 1.5f) + 0.75f;
    if (x < 2.5f) return inQuad(x - 2.25f) + 0.9375f;
    return inQuad(x - 2.625f) + 0.984375f;
}

float punch(float t) { return t >= 1 ? 0 : 1.4f * inQuad(1 - t) * std::sin(t * 3 * kPi); }

float shake(float t) { return t >= 1 ? 0 : std::sin(t * 2 * kPi); }

} // namespace vantorel::ease
