#pragma once

#include <functional>
#include <vector>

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
float inSine(float t);
float outSine(float t);
float inOutSine(float t);
/// Draws back a little before it leaves.
float inBack(float t);
/// Overshoots a little before it settles.
float outBack(float t);
float outElastic(float t);
float inBounce(float t);
float outBounce(float t);
/// Swings out to the target and dies away, ending where it began.
float punch(float t);
/// Out to the target, as far again the other way, and back to where it began.
float shake(float t);

/// A smooth curve through `keys`, each a time and a value, in the order of time.
Ease curve(std::vector<Vec2> keys);

} // namespace ease
} // namespace vantorel
