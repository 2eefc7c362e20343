#pragma once

#include "shell/shell.h"

namespace vantorel::Yazzy {

/// By the slider's value.
inline constexpr std::array<std::string_view, 3> kLevelNames{"Easy", "Medium", "Hard"};

/// Chooses the level and starts the match. It outlasts its screens, so put it on an object of its
/// own.
class MainMenu : public Component {
public:
    /// Kept from one visit to the next.
    static inline std::string DifficultyLevel = "Medium";

    Ref<Slider> difficultySlider;

    /// The place of `DifficultyLevel` among `kLevelNames`, if it has one.
    static std::optional<int> levelNumber();

    /// Against a person, and against the computer.
    void OnClickVsFriend();
    void OnClickPlay();
    static void OnSliderValueChanged(float sliderValue);
    static void OnDrpoDownValueChanged(const Label& tmp) { DifficultyLevel = tmp.text; }
    static void OnClickExitGame();

    void onStart() override;

private:
    static Routine CounterTxt();
};

/// Opens the level screen, on which it goes last, at the level that would be played.
class LastLevel : public Component {
public:
    explicit LastLevel(Slider& slider) : slider_(slider) {}

    void onEnable() override { onStart(); }
    /// The screen centres its slider in its first frame.
    void onStart() override {
        if (const auto level = MainMenu::levelNumber())
            slider_->setValue(static_cast<float>(*level));
    }

private:
    Ref<Slider> slider_;
};

} // namespace vantorel::Yazzy
