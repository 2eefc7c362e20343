#pragma once

#include "engine/engine.h"

namespace vantorel {

struct PulseOptions {
    /// Of growing and shrinking together.
    float duration = 1;
    float scaleMultiplier = 1.1f;
    /// The pause at full size.
    float delayBetweenPulses = 0.5f;
};

/// Swells and shrinks its object for as long as that lives.
class PulseAnimation : public With<PulseOptions> {
public:
    void PlayPulseAnimation();

    void onStart() override;

private:
    Vec2 originalScale{};
};

struct RotateOptions {
    float rotateAngle = 180;
    float rotateDuration = 1;
    float delayBetweenRotations = 0.5f;
};

/// Turns its object, pauses, and turns it again.
class RotateAnimation : public With<RotateOptions> {
public:
    void StartRotation();
    void RotateLoop();

    void onStart() override { StartRotation(); }
    void onDestroy() override { rotationTween.cancel(); }

private:
    Tween rotationTween;
};

/// Opens and closes a panel with a small change of scale.
class GameObjectAnimator : public Component {
public:
    float time = 0.2f;

    void PlayEnableAnimation();
    /// Deactivates the panel at the end.
    void PlayDisableAnimation();

private:
    Tween closing_;
};

/// Handlers that open and close a panel which has a `GameObjectAnimator`.
class HandleGameObjectAnimatorButton : public Component {
public:
    explicit HandleGameObjectAnimatorButton(Ref<Object> panel)
        : objectToControl(std::move(panel)) {}

    void ToggleObject(bool isActive);
    /// Without animation.
    void EnableObject();
    void DisableObject();

    void onStart() override;

private:
    Ref<Object> objectToControl;
    Ref<GameObjectAnimator> objectAnimator;
};

/// Lets the button on its object dip and come back before it acts.
class HandleButtonAnimationTask : public Component {
public:
    float animationDuration = 0.04f;
    Signal<> onTaskComplete;

    void AnimateAndPerformTask();
    void PerformTask() const { onTaskComplete.emit(); }

    void onStart() override;
};

} // namespace vantorel
