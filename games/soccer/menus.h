/*
 * Carries the choices made in the menus into the match. The mode and the level are static, so they
 * outlast the change of scene, and the referee copies the mode when it is created. Playing the
 * computer leads through the level screen, while two players go straight to the match.
 */
#pragma once

#include "games/soccer/game.h"
#include "shell/shell.h"

namespace vantorel::soccer {

inline constexpr const char* kLevelScene = "DiffModes_Soccer";
inline constexpr const char* kPlayScene = "Game-c#";

inline constexpr int kAgainstComputer = 0;
inline constexpr int kTwoPlayers = 1;

class Menu_Controller : public Component {
public:
    static inline int AI_mode = kAgainstComputer;

    static void Button_Computermode() {
        AI_mode = kAgainstComputer;
        scene().load(kLevelScene);
    }
    static void Button_Playermode() {
        AI_mode = kTwoPlayers;
        scene().load(kPlayScene);
    }
    static void BacktoGameSelection() { scene().load(kHub); }
};

class Difficulty_modes_Soccer : public Component {
public:
    /// The computer's row in `TeamsManager`: 0, 1 or 3.
    static inline int ModesValue = 0;

    Ref<Slider> _slider;
    float DefaultDifficulty = 1;

    // The values are compared exactly: 0 gives 0, 1 gives 1, and anything else, such as 2, gives
    // 3.
    static void SetModes(float value) { ModesValue = value == 0 ? 0 : value == 1 ? 1 : 3; }
    void PlayButton() {
        // The slider springs back to normal as its screen goes, and that is not a choice.
        _slider->changed.disconnect(*this);
        scene().load(kPlayScene);
    }
    static void BackButton() { scene().load(kGame.firstScene); }

    void onStart() override {
        _slider->setValue(DefaultDifficulty);
        _slider->changed.connect(*this, SetModes);
        // Called directly once, so that a level left from an earlier visit is replaced even if
        // nobody touches the slider.
        SetModes(_slider->value());
    }
};

class Timer_Soccer : public Component {
public:
    static void ExitButton() { ReturnToHub(); }
};

} // namespace vantorel::soccer
