#pragma once

#include "engine/graphics/drawable.h"

namespace vantorel {

/// A corner radius that makes a square a circle, and an oblong a pill.
inline constexpr float kRound = 1e9f;

struct ShapeOptions {
    Colour colour = kWhite;
    /// The radius of the corners.
    float radius = 0;
    /// The width of the outline, which lies inside the rectangle.
    float outline = 0;
    Colour outlineColour = rgb(0x23263A);
    /// Where a flat shadow of the shape falls; none at zero.
    Vec2 shadow{};
    Colour shadowColour = rgb(0x23263A).withAlpha(0.2f);
    /// A simple polygon to draw instead of the rectangle; the outline then runs along its edge.
    std::vector<Vec2> points;
};

/// Its object's rectangle, filled and outlined. It needs no texture and is sharp at any size, so it
/// is the way to draw boards, tables and panels.
class Shape : public DrawableWith<ShapeOptions> {
public:
    void draw(Painter& painter) const override;
};

} // namespace vantorel
