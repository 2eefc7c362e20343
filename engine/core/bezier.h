#pragma once

#include <vector>

#include "engine/core/math.h"

namespace vantorel {

/// A path of cubic curves, walked by distance. Distances beyond either end are clamped.
class BezierPath {
public:
    /// `points` are an anchor, then two controls and an anchor for each curve.
    explicit BezierPath(const std::vector<Vec2>& points);

    float length() const { return samples_.back().distance; }
    /// The unit direction of travel.
    Vec2 tangentAt(float distance) const { return normalized(sampleAt(distance).tangent); }

private:
    struct Sample {
        float distance = 0;
        Vec2 point{};
        Vec2 tangent{};
    };
    Sample sampleAt(float distance) const;

    std::vector<Sample> samples_;
};

} // namespace vantorel
