#pragma once

#include "games/pool/cue.h"

namespace vantorel::pool {

/// Keeps the camera on its object to a fixed width, and draws it back as the cue is pulled, so that
/// there is always room to pull further.
class Pool_ScaleCamera : public Component {
public:
    explicit Pool_ScaleCamera(Pool_Snooker2D& snooker) : snooker(snooker) {}

    /// The width of the view at rest, in hundredths of a unit.
    int targetWidth = 640;

    void onEnable() override { onFrame(); }
    void onFrame() override {
        const Vec2 pixels = screen().size();
        const int height = roundToEven(static_cast<float>(targetWidth) / pixels.x * pixels.y);
        object().get<Camera>().size =
            static_cast<float>(height) / (kPerUnit - kZoomRate * snooker->dragLength) / 2;
    }

private:
    static constexpr float kPerUnit = 100;
    static constexpr float kZoomRate = 5;

    Ref<Pool_Snooker2D> snooker;
};

} // namespace vantorel::pool
