/*
 * Averages frame times and writes the resulting rate to a label.
 */
#pragma once

#include "engine/engine.h"

namespace vantorel::Tank {

struct FrameRateOptions {
    Ref<Label> fpsText;
};

/// Shows the frames a second, smoothed.
class FPSUpdater : public With<FrameRateOptions> {
public:
    /// Seconds.
    float deltaTime = 0;

    void onFrame() override {
        constexpr float kSmoothing = 0.1f;
        deltaTime += (clock().delta() - deltaTime) * kSmoothing;
        // Guards the division while no frame time has been gathered yet.
        if (deltaTime > 0)
            fpsText->text = std::to_string(static_cast<int>(std::ceil(1 / deltaTime)));
    }
};

} // namespace vantorel::Tank
