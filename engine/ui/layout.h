#pragma once

#include "engine/scene/object.h"

namespace vantorel {

enum class Flow {
    /// Left to right. Sets only x, so children may slide along y.
    Row,
    /// Top to bottom. Sets only y.
    Column,
    /// Rows of `columns`, from the top left.
    Grid
};

struct LayoutOptions {
    Flow flow = Flow::Row;
    /// From the centre of one child to the next.
    Vec2 pitch{};
    int columns = 1;
    /// Lays the children out last first.
    bool reversed = false;
};

/// Keeps the switched-on children of its object evenly spaced round its position.
class Layout : public With<LayoutOptions> {
public:
    /// Does now what is otherwise done at the end of each frame.
    void arrange() const;

    void onEnable() override { arrange(); }
    void onLateFrame() override { arrange(); }
};

} // namespace vantorel
