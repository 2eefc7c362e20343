#pragma once

#include "shell/shell.h"

namespace vantorel::pool {

/// The ring round the cue ball, which says that a person is to shoot.
class Pool_Fader : public Component {
public:
    /// Half-pulses in a second.
    float speed = 1;

    /// Shows the ring, and has it swell and shrink once.
    void StartFade();
    /// Hides the ring in the next frame.
    void StopFade() { start(ScaleDown()); }

    void onCreate() override { initialScale = object().scale(); }

private:
    Routine ScaleUp();
    Routine ScaleDown();
    void swell(float change);

    /// From 0 at rest to 1 at its largest.
    float ratio = 0;
    Vec2 initialScale{};
};

/// The flash of a hard shot: it fades, and destroys its object.
class Pool_Effect : public Component {
public:
    void onEnable() override { start(fadeAway()); }

private:
    Routine fadeAway();
};

/// Pops a score that has changed.
Routine ScaleTextAnimation(Ref<Object> label);

} // namespace vantorel::pool
