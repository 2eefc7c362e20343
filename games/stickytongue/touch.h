#pragma once

#include "engine/engine.h"

namespace vantorel::stickytongue {

/// Hears what `Tongue_RaycastTouch` tells the objects that fingers are on, with the point of the
/// world under the finger.
class TouchReceiver : public Component {
public:
    virtual void OnTouchDown(Vec2 /*point*/) {}
    virtual void OnTouchUp(Vec2 /*point*/) {}
    virtual void OnTouchStay(Vec2 /*point*/) {}
    virtual void OnTouchExit(Vec2 /*point*/) {}
};

struct RaycastOptions {
    /// The layers of the colliders that fingers can be on.
    LayerMask touchInputMask = kAllLayers;
};

/// Finds, for every finger, the collider of `touchInputMask` under it, and tells that collider's
/// object of the finger's coming down, staying, lifting and leaving.
class Tongue_RaycastTouch : public With<RaycastOptions> {
public:
    /// The objects under this frame's fingers, and under those of the last frame that had any.
    std::vector<Ref<Object>> touchList;
    std::vector<Ref<Object>> touchesOld;
    /// The point of the last collider found.
    Vec2 hit{};
    /// The point of the world under the last finger of the frame, on a collider or not.
    Vec3 touchPositionFinal{};

    void onFrame() override;
};

/// The shooter's touch area: a finger that comes down on it while shooting is open aims a shot.
class Tongue_GetTouchPos : public TouchReceiver {
public:
    /// Where the finger that was last accepted came down: the shot aims there, not at some other
    /// finger that is on the screen at the same time.
    Vec3 touchDownPoint{};

    void OnTouchDown(Vec2 point) override;
    void OnTouchUp(Vec2 point) override;
};

} // namespace vantorel::stickytongue
