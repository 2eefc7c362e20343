/*
 * Handles the buttons of the two menus that come before a match. One chooses between two players
 * and the computer; the other turns the slider's value into the scene of that level.
 */
#pragma once

#include "games/airhockey/game.h"
#include "shell/shell.h"

namespace vantorel::airhockey {

inline constexpr const char* kLevelScene = "SetAiDifficulty_Hockey";
inline constexpr const char* kTwoPlayerScene = "VsPlayers_Hockey";
/// One for each level.
inline constexpr std::array kComputerScenes{"VsAI01_Hockey", "VsAI02_Hockey", "VsAI03_Hockey"};

class SceneManage_Air : public Component {
public:
    static void PvP() { scene().load(kTwoPlayerScene); }
    static void VsAI() { scene().load(kLevelScene); }
    static void BackToGameSelection() { scene().load(kHub); }
};

class AiDifficulty_Air : public Component {
public:
    Ref<Slider> slider;
    int DefaultDifficulty = 1;

    void StartButton() {
        for (std::size_t level = 0; level < kComputerScenes.size(); ++level) {
            // An exact match with an index is needed, so 1 loads the second scene, and a value
            // between two levels or past the last loads nothing.
            if (slider->value() == static_cast<float>(level)) scene().load(kComputerScenes[level]);
        }
    }
    static void BackButton() { scene().load(kGame.firstScene); }

    void onStart() override { slider->setValue(static_cast<float>(DefaultDifficulty)); }
};

} // namespace vantorel::airhockey
