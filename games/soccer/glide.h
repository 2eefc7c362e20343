#pragma once

#include <glm/common.hpp>

#include "engine/engine.h"

namespace vantorel::soccer {

/// Given the share of the way that has been covered.
using Pose = std::function<void(float)>;

/// Poses something in every frame for 1 / `speed` seconds, with a gentle start and stop.
inline Routine glide(float speed, Pose pose) {
    for (float t = 0; t < 1;) {
        t += clock().delta() * speed;
        pose(glm::smoothstep(0.0f, 1.0f, t));
        co_await nextFrame();
    }
}

} // namespace vantorel::soccer
