#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace vantorel {

/// Positive for an outline that runs counter-clockwise.
float signedArea(std::span<const Vec2> outline);

/// Cuts a simple polygon into counter-clockwise triangles, each three indices into `outline`.
std::vector<std::array<int, 3>> triangulate(std::span<const Vec2> outline);

/// `segments` + 1 points of a circle, from one angle to another.
std::vector<Vec2> arc(Vec2 centre, float radius, float from, float to, int segments = 32);

/// The outline of a rectangle with round corners, counter-clockwise; `segments` to a corner.
std::vector<Vec2> roundedRect(Rect rect, float radius, int segments = 8);

/// The point of the segment from `a` to `b` that is nearest to `point`.
Vec2 nearestOnSegment(Vec2 a, Vec2 b, Vec2 point);

} // namespace vantorel
