/*
 * Measures, triangulates and generates outlines held as lists of points. Triangulation orients the
 * outline by its signed area, cuts ears and fans the rest; a rounded rectangle is four arcs joined
 * end to end.
 */
#include "engine/core/polygon.h"

#include <numeric>

namespace vantorel {
namespace {

// The corners a, b and c each fail a strict test, so a scan over the whole outline may include
// them. A point on the edge from c to a does count, since cutting there would run through it.
bool strictlyInside(Vec2 a, Vec2 b, Vec2 c, Vec2 point) {
    return cross(b - a, point - a) > 0 && cross(c - b, point - b) > 0 &&
           cross(a - c, point - c) >= 0;
}

} // namespace

float signedArea(std::span<const Vec2> outline) {
    float twice = 0;
    // Sums a fan of triangles from the first point; those in a dent come out negative and cancel
    // the excess. Fewer than three points give 0.
    for (std::size_t i = 1; i + 1 < outline.size(); ++i) {
        twice += cross(outline[i] - outline[0], outline[i + 1] - outline[0]);
    }
    return twice / 2;
}

// Clips ears until what is left is convex, and so a fan.
std::vector<std::array<int, 3>> triangulate(std::span<const Vec2> outline) {
    std::vector<int> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    // Only the indices are reversed, so the triangles still refer to the caller's order.
    if (signedArea(outline) < 0) std::ranges::reverse(left);

    const auto cornerAt = [&](std::size_t i) {
        return std::array{left[(i + left.size() - 1) % left.size()], left[i],
                          left[(i + 1) % left.size()]};
    };
    const auto isDent = [&](std::size_t i) {
        const auto [a, b, c] = cornerAt(i);
        // Unit edges make the threshold depend on the angle and not on the size; an almost
        // straight corner is no dent.
        return cross(normalized(outline[b] - outline[a]), normalized(outline[c] - outline[b])) <
               -1e-3f;
    };
    const auto isEar = [&](std::size_t i) {
        const std::array corner = cornerAt(i);
        return !isDent(i) && std::ranges::none_of(left, [&](int other) {
            return strictlyInside(outline[corner[0]], outline[corner[1]], outline[corner[2]],
                                  outline[other]);
        });
    };
    const auto firstWhere = [&](const auto& test) {
        std::size_t i = 0;
        while (i < left.size() && !test(i)) ++i;
        return i;
    };

    std::vector<std::array<int, 3>> triangles;
    while (left.size() > 3 && firstWhere(isDent) < left.size()) {
        const std::size_t ear = firstWhere(isEar);
        // Without an ear the index is one past the end and must not reach the erase; the fan below
        // takes what remains.
        if (ear == left.size()) break;
        triangles.push_back(cornerAt(ear));
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(ear));
    }
    for (std::size_t i = 1; i + 1 < left.size(); ++i)
        triangles.push_back({left[0], left[i], left[i + 1]});
    return triangles;
}

std::vector<Vec2> arc(Vec2 centre, float radius, float from, float to, int segments) {
    std::vector<Vec2> points;
    for (int i = 0; i <= segments; ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(segments);
        points.push_back(centre + direction(lerp(from, to, share)) * radius);
    }
    return points;
}

std::vector<Vec2> roundedRect(Rect rect, float radius, int segments) {
    // The order matches the arcs: the corner at max sweeps 0 to 90 degrees, the next 90 to 180,
    // and so on counter-clockwise.
    static constexpr std::array<Vec2, 4> kCorners{{{1, 1}, {0, 1}, {0, 0}, {1, 0}}};
    radius = std::max(std::min({radius, rect.size().x / 2, rect.size().y / 2}), 0.0f);
    const float sameSpot = 1e-4f * length(rect.size());
    std::vector<Vec2> points;
    float angle = 0;
    for (const Vec2 corner : kCorners) {
        for (const Vec2 point :
             arc(rect.grown(-radius).at(corner), radius, angle, angle + 90, segments)) {
            // With radius 0 each arc collapses to one point, leaving four. The test against the
            // front drops the end of the last arc when it meets the start of the first.
            const bool repeats =
                !points.empty() && std::min(distance(point, points.back()),
                                            distance(point, points.front())) < sameSpot;
            if (!repeats) points.push_back(point);
        }
        angle += 90;
    }
    return points;
}

Vec2 nearestOnSegment(Vec2 a, Vec2 b, Vec2 point) {
    const float span = dot(b - a, b - a);
    // A segment of no length would divide by zero, so it yields a.
    return span > 0 ? lerp(a, b, clamp01(dot(point - a, b - a) / span)) : a;
}

} // namespace vantorel
