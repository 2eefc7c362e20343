/*
 * Flattens a chain of cubic curves into samples tagged with the distance walked so far, then
 * answers queries from that table. The constructor fills it once; lookups search it and blend two
 * neighbours, so precision rests on the sampling density.
 */
#include "engine/core/bezier.h"

#include <stdexcept>

namespace vantorel {
namespace {

constexpr int kSamplesPerCurve = 32;

} // namespace

BezierPath::BezierPath(const std::vector<Vec2>& points) {
    if (points.size() < 4 || points.size() % 3 != 1) {
        throw std::invalid_argument("a Bezier path needs 3n + 1 points");
    }
    for (std::size_t first = 0; first + 3 < points.size(); first += 3) {
        for (int step = 0; step <= kSamplesPerCurve; ++step) {
            const float t = static_cast<float>(step) / kSamplesPerCurve;
            const auto leg = [&](std::size_t i) {
                return lerp(points[first + i], points[first + i + 1], t);
            };
            const Vec2 behind = lerp(leg(0), leg(1), t);
            const Vec2 ahead = lerp(leg(1), leg(2), t);
            Sample sample{.point = lerp(behind, ahead, t), .tangent = normalized(ahead - behind)};
            // The first sample keeps distance 0, because length() reads the last sample and needs
            // one to exist.
            if (!samples_.empty()) {
                sample.distance = length() + distance(samples_.back().point, sample.point);
            }
            samples_.push_back(sample);
        }
    }
}

BezierPath::Sample BezierPath::sampleAt(float distance) const {
    const auto after = std::ranges::upper_bound(samples_, distance, {}, &Sample::distance);
    if (after == samples_.begin()) return samples_.front();
    if (after == samples_.end()) return samples_.back();
    const Sample& before = *(after - 1);
    // upper_bound finds a strictly greater distance, so the divisor is above zero even where a
    // joint between curves is sampled twice.
    const float t = (distance - before.distance) / (after->distance - before.distance);
    return {distance, lerp(before.point, after->point, t), lerp(before.tangent, after->tangent, t)};
}

} // namespace vantorel
