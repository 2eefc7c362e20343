#pragma once

#include <span>

#include "engine/graphics/draw_list.h"
#include "engine/graphics/view.h"

namespace vantorel {

/// Turns pictures, text, fills and strokes into the triangles of a `DrawList`. Fills and strokes
/// get an edge that fades over one device pixel, so they are smooth at any size.
class Painter {
public:
    /// A point of a stroke, with the stroke's width and colour there.
    struct Knot {
        Vec2 point{};
        float width = 0;
        Colour colour;
    };

    /// `pixel` is the size of one device pixel in logical pixels.
    Painter(DrawList& list, float pixel) : list_(list), pixel_(pixel) {}

    /// Paints for `seen` from now on, in its own coordinates.
    void begin(const Seen& seen);
    const Seen& seen() const { return *seen_; }
    /// Paints in other coordinates, given by their map to the screen.
    void use(const Affine& toScreen) { map_ = toScreen; }
    /// Device pixels in one unit of the present coordinates.
    float detail() const;

    /// Paints the part `area` of a picture that is laid out over `whole`.
    void picture(const std::string& name, Rect whole, Rect area, Colour tint);
    /// The same for a part that can be seen whole from its first point.
    void picture(const std::string& name, Rect whole, std::span<const Vec2> fan, Colour tint);
    /// Stretches the part `source` (shares, y up) of a picture of `natural` size over `area`.
    void slice(const std::string& name, Vec2 natural, Rect source, Rect area, Colour tint);
    /// Paints one line of text over `box`, thickened by `outline`.
    void text(const std::string& text, float size, float outline, Rect box, Colour colour);
    /// Fills a simple polygon.
    void fill(std::span<const Vec2> outline, Colour colour);
    void stroke(std::span<const Knot> knots, bool closed);

private:
    void batch(const Texture& texture);
    int vertex(Vec2 screenPoint, Colour colour, Vec2 uv = {});
    void triangle(int a, int b, int c);
    void quad(const Texture& texture, Rect source, Rect area, Colour tint);
    /// Joins consecutive rows of `across` vertices, the first at `first`, into strips.
    void ribbon(int first, int rows, int across, bool closed);

    DrawList& list_;
    float pixel_;
    const Seen* seen_ = nullptr;
    Affine map_;
};

} // namespace vantorel
