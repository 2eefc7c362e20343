#pragma once

#include "engine/engine.h"

namespace vantorel {

struct SliderLook {
    /// For easy, normal and hard.
    using LevelColours = std::array<Colour, 3>;
    static constexpr LevelColours kPlainColours{rgb(0x00FF00), rgb(0xFFEB04), rgb(0xFF0000)};

    Ref<Object> easyText;
    Ref<Object> normalText;
    Ref<Object> hardText;
    std::vector<Ref<Object>> imagesToColor;
    Ref<Slider> difficultySlider;
    Ref<Object> eye;
    Ref<Object> eye2;
    Ref<Object> cover;
    Ref<Object> cover2;
    Ref<Object> horn;
    Ref<Object> horn2;
    Ref<Object> smile;
    LevelColours levelColors = kPlainColours;
    /// Takes the second set of colours.
    Ref<Object> ButtonBottomImage;
    LevelColours levelGradientColors = kPlainColours;
    /// The level that the slider shows at first, and again whenever this is disabled.
    float startLevel = 1;
};

/// The look of the level slider: the level's name, its colour and a face that grows fiercer. The
/// slider is at `startLevel` at the start, and again whenever this is disabled.
class SliderAnimation : public With<SliderLook> {
public:
    void OnSliderValueChanged(float value);
    void OnSliderPointerUp();
    /// White for anything but 0, 1 and 2.
    Colour GetColorForDifficulty(int difficultyMode) const;
    Colour GetCustomColorForDifficulty(int difficultyMode) const;

    void onCreate() override;
    void onStart() override;
    void onDisable() override;

private:
    void AnimateLabels(int difficultyMode);
    void AnimateImageColors(int difficultyMode);
    void AnimateTextPositions(int difficultyMode);
    void AnimateImagePositions(int difficultyMode);
    std::array<Ref<Object>, 3> labels() const { return {easyText, normalText, hardText}; }
    void play(const Tween& tween) const;

    /// While set, a change of look takes no time.
    bool atOnce_ = false;
};

} // namespace vantorel
