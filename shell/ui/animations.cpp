/*
 * Runs small interface animations as chains of tweens, in which the end of one step starts the
 * next. The pulse and the rotation lead back to their own beginning and so repeat, while the panel
 * animator and the button's dip run once for each request. The panel's handler works through the
 * animator that it looks up at its start.
 */
#include "shell/ui/animations.h"

namespace vantorel {
namespace {

constexpr float kOpensFrom = 0.9f;
constexpr float kClosesTo = 1.1f;
constexpr float kPressedScale = 0.9f;

} // namespace

void PulseAnimation::onStart() {
    originalScale = object().scale();
    PlayPulseAnimation();
}

// With the default options a round is 0.5 s up, 0.5 s of rest and 0.5 s down. Both scales come
// from `originalScale`, so errors do not add up from round to round.
void PulseAnimation::PlayPulseAnimation() {
    const auto shrink = [this] {
        scaleTo(object(), originalScale, duration / 2)
            .delay(delayBetweenPulses)
            .ease(ease::inOutQuad)
            .then(handler(&PulseAnimation::PlayPulseAnimation));
    };
    scaleTo(object(), originalScale * scaleMultiplier, duration / 2)
        .ease(ease::inOutQuad)
        .then(shrink);
}

void RotateAnimation::StartRotation() {
    rotationTween = turnBy(object(), rotateAngle, rotateDuration)
                        .ease(ease::inOutQuad)
                        .then(handler(&RotateAnimation::RotateLoop));
}

void RotateAnimation::RotateLoop() {
    // `rotationTween` holds the pause as well as the turn, so cancelling it stops the loop at
    // either point.
    rotationTween =
        pause(object(), delayBetweenRotations).then(handler(&RotateAnimation::StartRotation));
}

void GameObjectAnimator::PlayEnableAnimation() {
    // A close still under way would deactivate the panel just opened.
    closing_.cancel();
    object().setScale(kOpensFrom);
    scaleTo(object(), 1, time);
}

void GameObjectAnimator::PlayDisableAnimation() {
    closing_.cancel();
    closing_ =
        scaleTo(object(), kClosesTo, time).then([&panel = object()] { panel.setActive(false); });
}

void HandleGameObjectAnimatorButton::onStart() {
    // Until an animator has been found here, `ToggleObject` does nothing.
    if (objectToControl) objectAnimator = objectToControl->find<GameObjectAnimator>();
    if (objectAnimator) return;
    logError("Please assign a valid GameObject and ensure it has the GameObjectAnimator script "
             "attached.");
}

void HandleGameObjectAnimatorButton::ToggleObject(bool isActive) {
    if (!objectAnimator) return;
    if (!isActive) return objectAnimator->PlayDisableAnimation();
    EnableObject();
    objectAnimator->PlayEnableAnimation();
}

void HandleGameObjectAnimatorButton::EnableObject() {
    if (objectToControl) objectToControl->setActive(true);
}

void HandleGameObjectAnimatorButton::DisableObject() {
    if (objectToControl) objectToControl->setActive(false);
}

void HandleButtonAnimationTask::onStart() {
    object().get<Button>().clicked.connect(*this, [this] { AnimateAndPerformTask(); });
}

void HandleButtonAnimationTask::AnimateAndPerformTask() {
    scaleTo(object(), kPressedScale, animationDuration / 2).then([this] {
        scaleTo(object(), 1, animationDuration / 2).ease(ease::inQuad).then([this] {
            PerformTask();
        });
    });
}

} // namespace vantorel
