#pragma once

#include "shell/shell.h"

// Both menus carry their choice into the match themselves, so each sits on an object of its own.
namespace vantorel::FourInARow {

inline constexpr const char* kLevelScene = "Difficulty_4Row";
inline constexpr const char* kPlayScene = "Game_4row";

class scene_manager : public Component {
public:
    static inline Ref<scene_manager> instance;

    bool AI_mode = false;

    void Button_Computermode();
    static void Button_Playermode() { scene().load(kPlayScene); }
    void BactoGameSelection();

    void onCreate() override;
};

class Difficulty_Modes : public Component {
public:
    static inline Ref<Difficulty_Modes> instance;

    Ref<Slider> _slider;
    /// The playouts in each of the computer's trees.
    int ModesValue = 0;

    void SetModes() {
        ModesValue = _slider->value() == 0 ? 100 : _slider->value() == 1 ? 500 : 1000;
    }
    void PlayButton();
    static void BackButton();

    void onCreate() override;
};

class Exit_button : public Component {
public:
    /// Destroys all that the match has kept across loads. It loads no scene itself.
    static void Exit_Button();
};

} // namespace vantorel::FourInARow
