#pragma once

#include "shell/shell.h"

namespace vantorel::conquest {

struct SeaValues {
    Ref<Sprite> render;
    /// In tiles.
    Vec2 offset{};
    /// Tiles a second, against the picture's x axis.
    float speed = -1;
};

/// Drifts a tiled picture sideways: the sea's waves.
class ObjectMaterialOffset : public With<SeaValues> {
public:
    void onStart() override {
        render = object().get<Sprite>();
        offset = render->scroll;
    }
    void onFrame() override {
        // Whole tiles look the same, so the offset is kept small.
        offset.x = std::fmod(offset.x - speed * clock().delta(), 1.0f);
        render->scroll = offset;
    }
};

} // namespace vantorel::conquest
