/*
 * Paints a rounded rectangle, or a given polygon, from back to front: shadow, fill, then outline.
 * One function supplies the path for all three, in the object's coordinates.
 */
#include "engine/graphics/shape.h"

#include "engine/core/polygon.h"
#include "engine/graphics/painter.h"

namespace vantorel {

void Shape::draw(Painter& painter) const {
    const Rect rect = object().rect();
    const float narrowest = std::min(rect.size().x, rect.size().y);
    if (points.empty() && narrowest <= outline) return;
    const float corner = std::min(radius, narrowest / 2);
    // Enough segments to stay within a fraction of a pixel of the true arc.
    const int segments =
        std::clamp(static_cast<int>(std::sqrt(corner * painter.detail()) * 1.3f), 2, 32);
    const auto border = [&](float inset) {
        return points.empty() ? roundedRect(rect.grown(-inset), corner - inset, segments) : points;
    };

    if (shadow != Vec2{}) {
        std::vector<Vec2> cast = border(0);
        for (Vec2& point : cast) point += shadow;
        painter.fill(cast, shadowColour);
    }
    // A stroke is centred on its path, so an outline of 4 is inset by 2 to end at the rectangle's
    // edge. Given points are not inset, and their outline reaches outside them.
    const std::vector<Vec2> edge = border(outline / 2);
    painter.fill(edge, colour);
    if (outline > 0) {
        std::vector<Painter::Knot> knots;
        knots.reserve(edge.size());
        for (const Vec2 point : edge) knots.push_back({point, outline, outlineColour});
        painter.stroke(knots, true);
    }
}

} // namespace vantorel
