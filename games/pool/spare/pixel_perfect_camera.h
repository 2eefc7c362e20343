#pragma once

#include "games/pool/cue.h"

namespace vantorel::pool {

/// Keeps the camera on its object to a fixed number of pixels a unit, and draws it back a little as
/// the cue is pulled.
class Pool_PixelPerfectCamera : public Component {
public:
    explicit Pool_PixelPerfectCamera(Pool_Snooker2D& snooker) : snooker(snooker) {}

    void onFrame() override {
        object().get<Camera>().size =
            screen().size().y / (kPixelsPerUnit - kZoomRate * snooker->dragLength) / 2;
    }

private:
    static constexpr float kPixelsPerUnit = 24.5f;
    static constexpr float kZoomRate = 0.1f;

    Ref<Pool_Snooker2D> snooker;
};

} // namespace vantorel::pool
