/*
 * Handles the menu buttons: from the first screen to a two-player match, or by way of the level
 * screen to one against the computer, and back.
 */
#pragma once

#include "games/handslap/game.h"
#include "shell/shell.h"

namespace vantorel::handslap {

// `defineScenes` registers the scenes under these same constants, so a changed name still matches
// its load.
inline constexpr const char* kLevelScene = "SetAiDifficulty_Handslap";
inline constexpr const char* kTwoPlayerScene = "VsPlayers_Handslap";
/// One for each level: easy, normal and hard.
inline constexpr std::array kComputerScenes{"VsAI01_Handslap", "VsAI02_Handslap",
                                            "VsAI03_Handslap"};

class SceneManage : public Component {
public:
    static void PvP() { scene().load(kTwoPlayerScene); }
    static void VsAI() { scene().load(kLevelScene); }
    static void BactoGameSelection() { scene().load(kHub); }
};

class AiDifficulty : public Component {
public:
    /// 0, 1 or 2.
    Ref<Slider> slider;

    /// Only an exact level starts a match.
    void StartButton() {
        for (std::size_t level = 0; level < kComputerScenes.size(); ++level) {
            // The level is the index of its scene: 2 loads "VsAI03_Handslap", while 1.5 equals no
            // index and loads nothing.
            if (slider->value() == static_cast<float>(level)) scene().load(kComputerScenes[level]);
        }
    }
    static void BackButton() { scene().load(kGame.firstScene); }
};

} // namespace vantorel::handslap
