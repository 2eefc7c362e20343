/*
 * Builds shapes from convex pieces and tests them against points, each other and moving circles. A
 * piece is a core of one to four points, thickened by a radius: one point makes a circle, two a
 * capsule, and more a triangle or box. Most queries measure from the bare core and then allow for
 * the radius. The tests rely on corners running anticlockwise, which the builders and `mapped`
 * maintain.
 */
#include "engine/physics/form.h"

#include <box2d/b2_distance.h>

#include "engine/core/polygon.h"

namespace vantorel {
namespace {

/// Anything smaller has no extent.
constexpr float kSmallest = 1e-5f;

// Wraps round to the first point, so a circle's only point is followed by itself.
Vec2 pointAfter(const Piece& piece, int index) { return piece.points[(index + 1) % piece.count]; }

/// The nearest point of the piece without its radius.
Vec2 nearestOfCore(const Piece& piece, Vec2 point) {
    Vec2 best = piece.points[0];
    // Only a core with an area has an inside: the points to the left of, or on, each anticlockwise
    // edge.
    bool inside = piece.count > 2;
    for (int i = 0; i < piece.count; ++i) {
        const Vec2 from = piece.points[i];
        const Vec2 onEdge = nearestOnSegment(from, pointAfter(piece, i), point);
        if (distance(onEdge, point) < distance(best, point)) best = onEdge;
        inside = inside && cross(pointAfter(piece, i) - from, point - from) >= 0;
    }
    return inside ? point : best;
}

} // namespace

Rect Piece::bounds() const {
    Rect box{points[0], points[0]};
    for (int i = 1; i < count; ++i) box = box.joined({points[i], points[i]});
    return box.grown(radius);
}

Vec2 Piece::nearest(Vec2 point) const {
    return moveTowards(nearestOfCore(*this, point), point, radius);
}

bool Piece::overlaps(const Piece& other) const {
    std::array<std::array<b2Vec2, 4>, 2> corners{};
    for (std::size_t i = 0; i < points.size(); ++i) {
        corners[0][i] = {points[i].x, points[i].y};
        corners[1][i] = {other.points[i].x, other.points[i].y};
    }
    b2DistanceInput pair;
    pair.proxyA.Set(corners[0].data(), count, 0);
    pair.proxyB.Set(corners[1].data(), other.count, 0);
    pair.transformA.SetIdentity();
    pair.transformB.SetIdentity();
    // The cores are measured bare and the radii added in the comparison below, with a little slack
    // so that pieces that just touch count as overlapping.
    pair.useRadii = false;
    b2SimplexCache cache{};
    b2DistanceOutput gap{};
    b2Distance(&gap, &cache, &pair);
    return gap.distance <= radius + other.radius + kSmallest;
}

// The circle's centre is a ray against the piece grown by the circle's radius: a disc at every
// corner and a straight side along every edge.
std::optional<Piece::Impact> Piece::cast(Vec2 origin, Vec2 way, float circleRadius) const {
    const float reach = radius + circleRadius;
    const Vec2 away = origin - nearestOfCore(*this, origin);
    if (length(away) <= reach) {
        // Already touching: it is an impact at distance 0 only when heading inwards, so a circle
        // can slide along or leave a surface it rests on.
        return dot(away, way) < 0 ? std::optional(Impact{0, normalized(away)}) : std::nullopt;
    }

    std::optional<Impact> first;
    const auto consider = [&](float travelled, Vec2 normal) {
        if (travelled >= 0 && (!first || travelled < first->distance)) first = {travelled, normal};
    };
    for (int i = 0; i < count; ++i) {
        const Vec2 toCorner = points[i] - origin;
        // `way` must have length 1, so that the cross product is the corner's distance from the
        // ray. For way (1, 0), a corner at (5, 3) from the origin and a reach of 5, the depth is
        // 25 - 9 = 16 and the disc is met after 5 - 4 = 1.
        const float depth = reach * reach - cross(way, toCorner) * cross(way, toCorner);
        if (depth > 0) {
            const float travelled = dot(way, toCorner) - std::sqrt(depth);
            consider(travelled, normalized(way * travelled - toCorner));
        }
        const Vec2 edge = pointAfter(*this, i) - points[i];
        const Vec2 outwards = -perpendicular(normalized(edge));
        // Sides that face away from the motion cannot be entered. A capsule's two edges run there
        // and back, which gives it both its sides.
        if (dot(way, outwards) >= 0) continue;
        const float travelled = (dot(toCorner, outwards) + reach) / dot(way, outwards);
        // Scaled by the edge's length, hence the comparison with its square. Hits beyond either
        // end are left to the corner discs.
        const float along = dot(way * travelled - toCorner, edge);
        if (along >= 0 && along <= dot(edge, edge)) consider(travelled, outwards);
    }
    return first;
}

std::optional<Piece> Piece::mapped(const Affine& map) const {
    const Vec2 stretch = map.stretch();
    if (std::min(stretch.x, stretch.y) < kSmallest || !map.invertible()) return std::nullopt;
    Piece result = *this;
    for (int i = 0; i < count; ++i) result.points[i] = map(points[i]);
    // A mirroring map turns the corners clockwise; reversing them restores the order that the
    // inside and outward tests need.
    if (cross(map.x, map.y) < 0) std::reverse(result.points.begin(), result.points.begin() + count);
    // A capsule's thickness follows the stretch across it.
    const Vec2 across = perpendicular(normalized(points[1] - points[0]));
    // Under a stretch of (3, 2), a capsule lying along x doubles its radius, while a circle takes
    // the larger factor, 3.
    result.radius *= count == 2 ? length(map(across) - map.origin) : std::max(stretch.x, stretch.y);
    return result;
}

Form Form::circle(float radius, Vec2 centre) { return {{Piece{{centre}, 1, radius}}}; }

Form Form::box(Vec2 size, Vec2 centre) {
    const Rect rect = Rect::around(centre, size);
    return {{Piece{{rect.min, rect.at({1, 0}), rect.max, rect.at({0, 1})}, 4}}};
}

Form Form::capsule(Vec2 size, Vec2 centre) {
    const float thickness = std::min(size.x, size.y);
    const Vec2 half = (size - thickness) / 2.0f;
    // A size of (4, 2) gives ends 1 either side of the centre and a radius of 1. A square size
    // leaves no segment, and `chain` would drop it, so it becomes a circle.
    return half == Vec2{} ? circle(thickness / 2, centre)
                          : chain({centre - half, centre + half}, thickness);
}

Form Form::chain(const std::vector<Vec2>& points, float thickness) {
    Form form;
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (distance(points[i - 1], points[i]) < kSmallest) continue;
        form.pieces.push_back({{points[i - 1], points[i]}, 2, thickness / 2});
    }
    return form;
}

Form Form::loop(std::vector<Vec2> points, float thickness) {
    // Repeating the first point closes the ring; an empty list makes `at` throw.
    points.push_back(points.at(0));
    return chain(points, thickness);
}

Form Form::polygon(const std::vector<Vec2>& outline) {
    Form form;
    for (const auto& [a, b, c] : triangulate(outline)) {
        // The cross product is twice the triangle's area, so slivers are dropped, and clockwise
        // triangles too.
        if (cross(outline[b] - outline[a], outline[c] - outline[a]) < kSmallest) continue;
        form.pieces.push_back({{outline[a], outline[b], outline[c]}, 3});
    }
    return form;
}

Form Form::mapped(const Affine& map) const {
    Form result;
    for (const Piece& piece : pieces) {
        if (const auto moved = piece.mapped(map)) result.pieces.push_back(*moved);
    }
    return result;
}

bool Form::contains(Vec2 point) const {
    return std::ranges::any_of(pieces,
                               [point](const Piece& piece) { return piece.contains(point); });
}

} // namespace vantorel
