/*
 * Spaces the active children evenly about the object's position, as cells of a grid. A row is a
 * grid with as many columns as children, and a column is a grid with one.
 */
#include "engine/ui/layout.h"

namespace vantorel {

void Layout::arrange() const {
    std::vector<Object*> children = object().children();
    std::erase_if(children, [](const Object* child) { return !child->activeSelf(); });
    if (children.empty()) return;
    if (reversed) std::ranges::reverse(children);

    const int count = static_cast<int>(children.size());
    const int across = flow == Flow::Row ? count : flow == Flow::Column ? 1 : columns;
    // In cells: five children in three columns give (1, 0.5), so the last one, in cell (1, 1),
    // lands half a pitch below the centre.
    const Vec2 middle = Vec2{across - 1, (count - 1) / across} / 2.0f;
    for (int i = 0; i < count; ++i) {
        const Vec2 slot = (Vec2{i % across, i / across} - middle) * Vec2{pitch.x, -pitch.y};
        const Vec2 now = children[i]->localPosition();
        const Vec2 place{flow == Flow::Column ? now.x : slot.x, flow == Flow::Row ? now.y : slot.y};
        if (place != now) children[i]->setLocalPosition(place);
    }
}

} // namespace vantorel
