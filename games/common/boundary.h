#pragma once

#include "engine/engine.h"

namespace vantorel {

/// The box that a mallet or a paddle keeps to.
struct Boundary {
    float Up = 0;
    float Down = 0;
    float Left = 0;
    float Right = 0;

    /// The four children of `holder` mark the upper, lower, left and right edges.
    static Boundary markedBy(const Object& holder) {
        const auto marker = [&](int index) { return holder.childAt(index).position(); };
        return {.Up = marker(0).y, .Down = marker(1).y, .Left = marker(2).x, .Right = marker(3).x};
    }

    Vec2 clamp(Vec2 point) const { return Rect{{Left, Down}, {Right, Up}}.clamp(point); }
};

/// Makes the holder whose children mark `box`.
inline Object& addBoundaryHolder(const Rect& box) {
    Object& holder = scene().create({.name = "BoundaryHolder"});
    for (const Vec2 edge : {box.max, box.min, box.min, box.max}) holder.child({.at = edge});
    return holder;
}

} // namespace vantorel
