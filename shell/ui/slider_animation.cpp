/*
 * Turns a slider's value into one of three levels and moves the labels, colours and face to match.
 * Every change goes through OnSliderValueChanged, which rounds the value and hands the level to
 * four helpers that make tweens. The tweens need no further call to run: `play` only finishes them
 * on the spot while `atOnce_` is set, which is during onCreate. onStart then ties the slider in,
 * and onDisable puts both slider and look back to `startLevel`.
 */
#include "shell/ui/slider_animation.h"

namespace vantorel {
namespace {

constexpr double kSeconds = 0.5;
/// How far a label that is not the level's lies above or below it, and how far it is turned away.
constexpr float kDrumOffset = 90;
constexpr float kDrumAngle = 90;

/// The right half of the face; the left mirrors it.
struct Expression {
    float eyeY = 0;
    Vec2 horn{};
    float coverAngle = 0;
    float smileScale = 0;
};

constexpr std::array<Expression, 3> kExpressions{{
    {.eyeY = -20, .coverAngle = -35},
    {.eyeY = -47, .coverAngle = 6},
    {.eyeY = -47, .horn = {100, 150}, .coverAngle = 15, .smileScale = 1.2f},
}};

bool isLevel(int difficultyMode) { return difficultyMode >= 0 && difficultyMode <= 2; }

} // namespace

// The screen's first picture already shows the starting level, not the parts where they were
// built.
void SliderAnimation::onCreate() {
    // The flag covers this one call; left set, later changes would jump too.
    atOnce_ = true;
    OnSliderValueChanged(startLevel);
    atOnce_ = false;
}

// The value is set before the handler is connected, so the handler cannot hear it. The call at the
// end brings the look into line.
void SliderAnimation::onStart() {
    difficultySlider->setValue(startLevel);
    difficultySlider->changed.connect(*this, [this](float value) { OnSliderValueChanged(value); });
    difficultySlider->holdChanged.connect(*this, [this](bool held) {
        if (!held) OnSliderPointerUp();
    });
    OnSliderValueChanged(startLevel);
}

void SliderAnimation::onDisable() {
    OnSliderValueChanged(startLevel);
    difficultySlider->setValue(startLevel);
}

void SliderAnimation::OnSliderValueChanged(float value) {
    const int level = roundToEven(value);
    AnimateLabels(level);
    AnimateImageColors(level);
    AnimateTextPositions(level);
    AnimateImagePositions(level);
}

// Snaps a released slider to a whole level: let go at 1.4, it moves to 1. The look is then
// refreshed whether or not `setValue` reports a change.
void SliderAnimation::OnSliderPointerUp() {
    difficultySlider->setValue(static_cast<float>(roundToEven(difficultySlider->value())));
    OnSliderValueChanged(difficultySlider->value());
}

Colour SliderAnimation::GetColorForDifficulty(int difficultyMode) const {
    return isLevel(difficultyMode) ? levelColors[difficultyMode] : kWhite;
}

Colour SliderAnimation::GetCustomColorForDifficulty(int difficultyMode) const {
    return isLevel(difficultyMode) ? levelGradientColors[difficultyMode] : kWhite;
}

void SliderAnimation::AnimateLabels(int difficultyMode) {
    for (int level = 0; const Ref<Object>& label : labels()) {
        play(fadeTo(*label, level++ == difficultyMode ? 1 : 0, kSeconds));
    }
}

void SliderAnimation::AnimateImageColors(int difficultyMode) {
    for (const Ref<Object>& image : imagesToColor) {
        play(tintTo(*image, GetColorForDifficulty(difficultyMode), kSeconds));
    }
    play(tintTo(*ButtonBottomImage, GetCustomColorForDifficulty(difficultyMode), kSeconds));
}

void SliderAnimation::AnimateTextPositions(int difficultyMode) {
    for (int level = 0; const Ref<Object>& label : labels()) {
        // At level 2 the differences are 2, 1 and 0, clamped to 1, 1 and 0: easy and normal both
        // sit at 90, turned by 90 degrees, and hard lies flat at 0. At level 0, normal and hard go
        // to -90 instead.
        const auto above = static_cast<float>(std::clamp(difficultyMode - level++, -1, 1));
        play(moveLocalYTo(*label, above * kDrumOffset, kSeconds));
        play(rotateTo(*label, turnAbout(kAxisX, std::abs(above) * kDrumAngle), kSeconds));
    }
}

void SliderAnimation::AnimateImagePositions(int difficultyMode) {
    // A level outside 0 to 2 gets the easy face, while its colours turn white and all labels fade
    // out.
    const Expression& look = kExpressions[isLevel(difficultyMode) ? difficultyMode : 0];
    play(moveLocalYTo(*eye, look.eyeY, kSeconds));
    play(moveLocalYTo(*eye2, look.eyeY, kSeconds));
    play(moveLocalTo(*horn, look.horn * Vec2{-1, 1}, kSeconds));
    play(moveLocalTo(*horn2, look.horn, kSeconds));
    play(turnTo(*cover, look.coverAngle, kSeconds));
    play(turnTo(*cover2, -look.coverAngle, kSeconds));
    play(scaleTo(*smile, look.smileScale, kSeconds));
}

void SliderAnimation::play(const Tween& tween) const {
    if (atOnce_) tween.complete();
}

} // namespace vantorel
