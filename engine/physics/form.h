#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace vantorel {

/// All points within `radius` of a point, a segment or a counter-clockwise convex polygon.
struct Piece {
    std::array<Vec2, 4> points{};
    int count = 1;
    float radius = 0;

    /// Where a moving circle first touches a piece.
    struct Impact {
        float distance = 0;
        /// Points out of the piece.
        Vec2 normal{};
    };

    Rect bounds() const;
    /// The nearest point of the piece: `point` itself if that is inside.
    Vec2 nearest(Vec2 point) const;
    bool contains(Vec2 point) const { return nearest(point) == point; }
    bool overlaps(const Piece& other) const;
    /// Moves a circle from `origin` along the unit vector `way`. One that starts out overlapping
    /// the piece hits at once if it is heading in, and never if it is leaving.
    std::optional<Impact> cast(Vec2 origin, Vec2 way, float circleRadius) const;
    /// Nothing where the map leaves it no extent. A circle takes the larger stretch of the two
    /// axes.
    std::optional<Piece> mapped(const Affine& map) const;
};

/// The shape of a collider, in its object's coordinates.
struct Form {
    std::vector<Piece> pieces;

    static Form circle(float radius, Vec2 centre = {});
    static Form box(Vec2 size, Vec2 centre = {});
    /// A pill that fills `size`, lying along its longer side.
    static Form capsule(Vec2 size, Vec2 centre = {});
    /// A wall along `points`, `thickness` across. Make it thick wherever something can be squeezed.
    static Form chain(const std::vector<Vec2>& points, float thickness = 0);
    /// A chain that returns to its first point.
    static Form loop(std::vector<Vec2> points, float thickness = 0);
    /// The inside of a simple polygon, convex or not.
    static Form polygon(const std::vector<Vec2>& outline);

    Form mapped(const Affine& map) const;
    bool contains(Vec2 point) const;
};

} // namespace vantorel
