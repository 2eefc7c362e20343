/*
 * Appends triangles to a draw list, mapping points to the screen before it builds any geometry, so
 * that soft edges keep their width at any scale. Each shape opens or continues a batch, adds its
 * vertices and then joins them by index. `begin` must come before any painting, as clip and
 * opacity are read through `seen_`; `use` changes only the map, until the next `begin`.
 */
#include "engine/graphics/painter.h"

#include <array>

#include "engine/core/polygon.h"

namespace vantorel {
namespace {

/// How far a sharp corner may reach, in half widths.
constexpr float kLongestMitre = 2;

/// The step to the left of a path at one of its points that keeps both sides at distance 1.
Vec2 mitre(std::span<const Vec2> path, std::size_t at, bool closed) {
    const std::size_t count = path.size();
    // At an open end the point stands in for its missing neighbour, which leaves the one real edge
    // to set the direction.
    const Vec2 before = at > 0 || closed ? path[(at + count - 1) % count] : path[at];
    const Vec2 after = at + 1 < count || closed ? path[(at + 1) % count] : path[at];
    const Vec2 in = normalized(path[at] - before);
    const Vec2 out = normalized(after - path[at]);
    const Vec2 along = normalized(in + out);
    // The step grows as the corner sharpens: a right-angled turn gives 1 / 0.707, about 1.41. The
    // limit of 2 is reached at a turn of 120 degrees, and beyond that the sides draw closer than
    // 1.
    return perpendicular(along) / std::max({dot(along, in), dot(along, out), 1 / kLongestMitre});
}

} // namespace

void Painter::begin(const Seen& seen) {
    // Only the address is kept, so `seen` must outlive the painting done for it.
    seen_ = &seen;
    map_ = seen.toScreen;
}

float Painter::detail() const { return std::max(map_.stretch().x, map_.stretch().y) / pixel_; }

void Painter::picture(const std::string& name, Rect whole, Rect area, Colour tint) {
    const Rect source{(area.min - whole.min) / whole.size(), (area.max - whole.min) / whole.size()};
    slice(name, glm::abs(whole.size()), source, area, tint);
}

void Painter::picture(const std::string& name, Rect whole, std::span<const Vec2> fan, Colour tint) {
    // `detail` counts device pixels; multiplying by `pixel_` turns that into the logical pixels
    // that `Texture::size` is given in.
    batch({Texture::Kind::Picture, name, glm::abs(whole.size()) * detail() * pixel_});
    const int first = static_cast<int>(list_.vertices.size());
    for (const Vec2 point : fan) {
        const Vec2 share = (point - whole.min) / whole.size();
        // Shares run upwards and texture coordinates downwards, hence the flip.
        const int added = vertex(map_(point), tint, {share.x, 1 - share.y});
        if (added >= first + 2) triangle(first, added - 1, added);
    }
}

void Painter::slice(const std::string& name, Vec2 natural, Rect source, Rect area, Colour tint) {
    quad({Texture::Kind::Picture, name, natural * detail() * pixel_}, source, area, tint);
}

void Painter::text(const std::string& text, float size, float outline, Rect box, Colour colour) {
    // The box grows by the outline to hold the thickened letters, and the outline becomes a share
    // of the font size, which must not be zero.
    quad({Texture::Kind::Text, text, Vec2{size * detail() * pixel_}, outline / size},
         {{0, 0}, {1, 1}}, box.grown(outline), colour);
}

void Painter::fill(std::span<const Vec2> outline, Colour colour) {
    if (colour.a <= 0 || outline.size() < 3) return;
    std::vector<Vec2> path;
    for (const Vec2 point : outline) path.push_back(map_(point));
    // `mitre` steps to the left, which is inwards when the area is positive, so the sign is turned
    // to point outwards for either winding.
    const float outwards = signedArea(path) > 0 ? -pixel_ / 2 : pixel_ / 2;

    batch({});
    const int first = static_cast<int>(list_.vertices.size());
    for (std::size_t i = 0; i < path.size(); ++i) {
        // The fade straddles the true edge, half a pixel to each side. Inner and outer vertices
        // alternate, so the inner one of point i is `first + 2 * i`.
        const Vec2 edge = mitre(path, i, true) * outwards;
        vertex(path[i] - edge, colour);
        vertex(path[i] + edge, colour.withAlpha(0));
    }
    for (const auto& [a, b, c] : triangulate(path))
        triangle(first + 2 * a, first + 2 * b, first + 2 * c);
    ribbon(first, static_cast<int>(path.size()), 2, true);
}

void Painter::stroke(std::span<const Knot> knots, bool closed) {
    if (knots.size() < 2) return;
    std::vector<Vec2> path;
    for (const Knot& knot : knots) path.push_back(map_(knot.point));
    const float stretch = (map_.stretch().x + map_.stretch().y) / 2;

    batch({});
    const int first = static_cast<int>(list_.vertices.size());
    for (std::size_t i = 0; i < path.size(); ++i) {
        const Vec2 side = mitre(path, i, closed);
        const float width = knots[i].width * stretch;
        // With a pixel of 1, a width of 4 is solid to 1.5 from the middle and gone at 2.5, so it
        // is half faded at 2. A width of 0.4 has no solid part and 0.4 of its opacity.
        const float solid = std::max(width - pixel_, 0.0f) / 2;
        // A stroke cannot be thinner than a pixel, so it grows fainter instead.
        const Colour colour =
            knots[i].colour.withAlpha(knots[i].colour.a * clamp01(width / pixel_));
        vertex(path[i] - side * (solid + pixel_), colour.withAlpha(0));
        vertex(path[i] - side * solid, colour);
        vertex(path[i] + side * solid, colour);
        vertex(path[i] + side * (solid + pixel_), colour.withAlpha(0));
    }
    ribbon(first, static_cast<int>(path.size()), 4, closed);
}

void Painter::batch(const Texture& texture) {
    auto& batches = list_.batches;
    // Only the last batch may be continued: joining an earlier one would paint this beneath what
    // came between.
    if (batches.empty() || batches.back().texture != texture ||
        batches.back().clip != seen_->clip) {
        batches.push_back({texture, seen_->clip, static_cast<int>(list_.indices.size())});
    }
}

int Painter::vertex(Vec2 screenPoint, Colour colour, Vec2 uv) {
    list_.vertices.push_back({screenPoint, colour.withAlpha(colour.a * seen_->opacity), uv});
    return static_cast<int>(list_.vertices.size()) - 1;
}

void Painter::triangle(int a, int b, int c) {
    list_.indices.insert(list_.indices.end(), {a, b, c});
    list_.batches.back().count += 3;
}

void Painter::quad(const Texture& texture, Rect source, Rect area, Colour tint) {
    static constexpr std::array<Vec2, 4> kCorners{{{0, 0}, {1, 0}, {0, 1}, {1, 1}}};
    // The size of the upright box round the mapped area, which may be turned: a unit square at 45
    // degrees needs about 1.41 each way. What misses the visible part adds neither vertices nor a
    // batch.
    const Vec2 extent = glm::abs(map_.x * area.size().x) + glm::abs(map_.y * area.size().y);
    const Rect visible = seen_->clip.value_or(Rect::around({}, list_.screenSize));
    if (tint.a <= 0 || !Rect::around(map_(area.centre()), extent).overlaps(visible)) return;

    batch(texture);
    const int first = static_cast<int>(list_.vertices.size());
    for (const Vec2 corner : kCorners) {
        vertex(map_(area.at(corner)), tint, {source.at(corner).x, 1 - source.at(corner).y});
    }
    ribbon(first, 2, 2, false);
}

void Painter::ribbon(int first, int rows, int across, bool closed) {
    for (int row = 0; row < (closed ? rows : rows - 1); ++row) {
        const int here = first + row * across;
        // The remainder leads the last row of a closed ribbon back to the first.
        const int next = first + (row + 1) % rows * across;
        for (int i = 0; i + 1 < across; ++i) {
            triangle(here + i, here + i + 1, next + i);
            triangle(here + i + 1, next + i + 1, next + i);
        }
    }
}

} // namespace vantorel
