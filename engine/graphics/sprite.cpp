/*
 * Sprite::draw picks which picture to show, then cuts it in nine, repeats it, or lays it once over
 * the rectangle. Laid once, it keeps apart where the whole picture would lie and which part of it
 * shows, so flipping and partial filling do not disturb each other.
 */
#include "engine/graphics/sprite.h"

#include "engine/graphics/painter.h"

namespace vantorel {
namespace {

void drawSliced(Painter& painter, const Sprite& sprite, const std::string& name, Rect rect) {
    // Half of each side is the limit, so that opposite corners never overlap: a corner of 20 in a
    // rectangle of 100 by 30 becomes 15, and the middle row has no height.
    const float corner = std::min({sprite.corner, rect.size().x / 2, rect.size().y / 2});
    const std::array edges{rect.min, rect.min + corner, rect.max - corner, rect.max};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            painter.slice(name, Vec2{3 * corner}, {Vec2{x, y} / 3.0f, Vec2{x + 1, y + 1} / 3.0f},
                          {{edges[x].x, edges[y].y}, {edges[x + 1].x, edges[y + 1].y}},
                          sprite.colour);
        }
    }
}

void drawTiled(Painter& painter, const Sprite& sprite, const std::string& name, Rect rect) {
    // Whole tiles of scroll change nothing, so only the fraction counts. With a tile of 40, a
    // scroll of 1.25 starts 10 before the edge, and a width of 100 then takes ceil(110 / 40) = 3
    // columns.
    const Vec2 first = rect.min - glm::fract(sprite.scroll) * sprite.tile;
    const glm::ivec2 count = glm::ceil((rect.max - first) / sprite.tile);
    for (int y = 0; y < count.y; ++y) {
        for (int x = 0; x < count.x; ++x) {
            const Rect tile{first + Vec2{x, y} * sprite.tile,
                            first + Vec2{x + 1, y + 1} * sprite.tile};
            painter.picture(name, tile, Rect{rect.clamp(tile.min), rect.clamp(tile.max)},
                            sprite.colour);
        }
    }
}

/// The centre of `rect`, then its border clockwise from the top, for a share of the way round.
std::vector<Vec2> sector(Rect rect, float share) {
    const auto border = [&](float turned) {
        const Vec2 way = direction(90 - turned);
        return rect.centre() +
               way / std::max(std::abs(way.x), std::abs(way.y)) * rect.size() / 2.0f;
    };
    std::vector<Vec2> fan{rect.centre()};
    // Steps of 45 degrees put a point on each corner that is passed, so straight edges follow the
    // border. A share of 0.3 gives 0, 45 and 90, and then ends at 108.
    for (int turned = 0; static_cast<float>(turned) < share * 360; turned += 45) {
        fan.push_back(border(static_cast<float>(turned)));
    }
    fan.push_back(border(share * 360));
    return fan;
}

} // namespace

void Sprite::draw(Painter& painter) const {
    const bool showsBack = painter.seen().facingAway && !back.empty();
    const std::string& name = showsBack ? back : picture;
    const Rect rect = object().rect();
    if (name.empty() || filled <= 0 || rect.size().x <= 0 || rect.size().y <= 0) return;
    if (corner > 0) return drawSliced(painter, *this, name, rect);
    if (tile.x > 0 && tile.y > 0) return drawTiled(painter, *this, name, rect);

    Rect whole = rect;
    // Seen from behind, the picture would come out mirrored, so the back is swapped once more;
    // flipX on top of that cancels the swap.
    if (flipX != showsBack) std::swap(whole.min.x, whole.max.x);
    if (flipY) std::swap(whole.min.y, whole.max.y);
    if (filled >= 1) return painter.picture(name, whole, rect, colour);
    if (fill == Fill::Clockwise) return painter.picture(name, whole, sector(rect, filled), colour);
    const Vec2 reach = fill == Fill::Rightwards ? Vec2{filled, 1} : Vec2{1, filled};
    painter.picture(name, whole, Rect{rect.min, rect.at(reach)}, colour);
}

std::string painted(std::string_view picture, Colour colour) {
    // Clamping keeps each channel to two hex digits: 0.5 becomes 128, written 80. Alpha is left
    // out.
    const auto byte = [](float channel) { return roundToEven(clamp01(channel) * 255); };
    return fmt::format("{}#{:02X}{:02X}{:02X}", picture, byte(colour.r), byte(colour.g),
                       byte(colour.b));
}

} // namespace vantorel
