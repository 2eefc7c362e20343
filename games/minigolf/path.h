#pragma once

#include "engine/engine.h"

namespace vantorel::Minigolf {

/// The line that the computer plays on one map, from blue's end.
class GolfPath : public Component {
public:
    explicit GolfPath(const std::vector<Vec2>& points) : curve_(points) {}

    /// The unit direction of travel. Past its end the path begins again.
    Vec2 tangentAt(float distance) const {
        return curve_.tangentAt(std::fmod(distance, curve_.length()));
    }

private:
    BezierPath curve_;
};

} // namespace vantorel::Minigolf
