#pragma once

#include "engine/scene/object.h"

namespace vantorel {

/// An active object as the player sees it.
struct Seen {
    Object* object = nullptr;
    /// From the object's own plane to the screen.
    Affine toScreen;
    /// From the x-y plane of its world (the screen itself, under a canvas) to the screen.
    Affine worldToScreen;
    float opacity = 1;
    std::optional<Rect> clip;
    /// Turned so far about x or y that its back shows.
    bool facingAway = false;
    /// Below zero behind the world, above zero in front of it.
    int canvas = 0;
    int order = 0;
    float depth = 0;

    /// Whether its rectangle covers a point of the screen.
    bool covers(Vec2 screenPoint) const;
};

/// Every active object that has components and lies behind no opaque canvas, from the back to the
/// front.
std::vector<Seen> everythingSeen();

/// From an object's own plane to the screen.
Affine toScreen(const Object& object);

/// Where an object's position is on the screen.
inline Vec2 screenPoint(const Object& object) { return toScreen(object).origin; }

/// A point of the screen in an object's own coordinates; zero while the object has no extent.
Vec2 fromScreen(const Object& object, Vec2 screenPoint);

} // namespace vantorel
