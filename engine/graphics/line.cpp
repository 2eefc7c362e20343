/*
 * Strokes paths that are either given as points or left behind by a moving object. A line gathers
 * knots with their distance along the path, which sets their colours and lets `between` cut out
 * dashes. A trail lays marks late in the frame, newest at the front, and turns their age into
 * width and opacity when drawn.
 */
#include "engine/graphics/line.h"

#include "engine/core/clock.h"
#include "engine/core/polygon.h"
#include "engine/graphics/painter.h"

namespace vantorel {
namespace {

using Knot = Painter::Knot;

// Bounds the dash loop, which a tiny period would make very long and a gap that cancels the dash
// would make endless.
constexpr int kMostDashes = 500;

/// Rounds both ends off by narrowing the stroke beyond them.
std::vector<Knot> withRoundEnds(std::vector<Knot> knots) {
    for (int end = 0; end < 2; ++end) {
        const Knot last = knots.back();
        const Vec2 onwards = normalized(last.point - knots[knots.size() - 2].point);
        // The added knots follow a half circle as wide as the stroke: at 60 degrees the width is
        // half, 0.43 widths beyond the end. Two reversals bring the knots back into their first
        // order.
        for (const float angle : {20.0f, 40.0f, 60.0f, 78.0f}) {
            const Vec2 rim = direction(angle) * last.width;
            knots.push_back({last.point + onwards * rim.y / 2.0f, rim.x, last.colour});
        }
        std::ranges::reverse(knots);
    }
    return knots;
}

/// The piece of a path between two distances; `reach` is the distance of each knot.
std::vector<Knot> between(const std::vector<Knot>& knots, const std::vector<float>& reach,
                          float from, float to) {
    std::vector<Knot> piece;
    for (std::size_t i = 1; i < knots.size(); ++i) {
        if (reach[i] <= from || reach[i - 1] >= to) continue;
        const auto at = [&](float distance) {
            // Clamping keeps the corners: a segment that the piece runs right through adds its own
            // end point.
            const float t = clamp01((distance - reach[i - 1]) / (reach[i] - reach[i - 1]));
            return Knot{lerp(knots[i - 1].point, knots[i].point, t), knots[i].width,
                        lerp(knots[i - 1].colour, knots[i].colour, t)};
        };
        if (piece.empty()) piece.push_back(at(from));
        piece.push_back(at(to));
    }
    return piece;
}

} // namespace

void Line::draw(Painter& painter) const {
    std::vector<Knot> knots;
    std::vector<float> reach;
    const auto extend = [&](Vec2 point) {
        const float step = knots.empty() ? 0 : distance(knots.back().point, point);
        // A repeated point would make a step with no direction and no length to divide by.
        if (!knots.empty() && step < 1e-5f) return;
        reach.push_back(knots.empty() ? 0 : reach.back() + step);
        knots.push_back({point, width});
    };
    for (const Vec2 point : points) extend(point);
    if (knots.size() < 2) return;
    if (closed) extend(points.front());
    for (std::size_t i = 0; i < knots.size(); ++i) {
        knots[i].colour = lerp(colour, endColour.value_or(colour), reach[i] / reach.back());
    }

    if (inWorld) painter.use(painter.seen().worldToScreen);
    // `stroke` joins the last knot to the first itself, so the repeated first point must go. If
    // the points already ended where they began, `extend` added none and this drops their own
    // duplicate.
    if (dash <= 0 && closed) return painter.stroke(std::span(knots).first(knots.size() - 1), true);
    if (dash <= 0) return painter.stroke(withRoundEnds(knots), false);
    const float period = dash + gap;
    // The first dash begins a period before the start, so that the line begins with a dash.
    float from = -period;
    for (int drawn = 0; from < reach.back() && drawn < kMostDashes; ++drawn, from += period) {
        // With a dash of 2 and a gap of 1 on a path 7 long, the pass from -3 gives nothing; the
        // others give 0 to 2, 3 to 5 and 6 to 7.
        const std::vector<Knot> piece = between(knots, reach, from, from + dash);
        if (!piece.empty()) painter.stroke(withRoundEnds(piece), false);
    }
}

void Trail::onLateFrame() {
    Vec2 here = object().position();
    for (const Object* above = &object(); above; above = above->parent()) here += above->lag.offset;
    // A width of 0.5 lays a mark after each move of more than 0.125, so an object at rest adds
    // none and its trail runs out.
    if (emitting && (marks_.empty() || distance(marks_.front().point, here) > width / 4)) {
        marks_.push_front({here, clock().time()});
    }
    while (!marks_.empty() && clock().time() - marks_.back().time > seconds) marks_.pop_back();
}

void Trail::draw(Painter& painter) const {
    std::vector<Knot> knots;
    for (const Mark& mark : marks_) {
        const float fresh = 1 - static_cast<float>((clock().time() - mark.time) / seconds);
        knots.push_back({mark.point, width * fresh, colour.withAlpha(colour.a * fresh)});
    }
    painter.use(painter.seen().worldToScreen);
    painter.stroke(knots, false);
}

} // namespace vantorel
