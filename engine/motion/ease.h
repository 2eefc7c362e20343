#pragma once

#include <functional>

#include "engine/core/math.h"

namespace vantorel {

/// Turns the share of a tween's time that has passed into the share of its way.
using Ease = std::function<float(float)>;

namespace ease {

float linear(float t);
float inQuad(float t);
float outQuad(float t);
float inOutQuad(float t);
float inCubic(float t);
float outCubic(float t);
float outSine(float t);
float inOutSine(float t);
/// Overshoots a little before it settles.
float outBack(float t);
float inBounce(float t);
float outBounce(float t);
/// Swings out to the target and dies away, ending where it began.
float punch(float t);
/// Out to the target, as far again the other way, and back to where it began.
float shake(float t);

} // namespace ease
} // namespace vantorel
