#pragma once

#include "games/stickytongue/game.h"
#include "shell/shell.h"

namespace vantorel::stickytongue {

inline constexpr const char* kLevelScene = "BeFlyMenu1";
inline constexpr const char* kPlayScene = "BeFly";

/// What the menus chose, for the play scene. It lasts for the whole run, so a two-player match
/// leaves the last level chosen as it was.
struct Tongue_StaticClass {
    static inline bool frogAiMode = false;
    /// 0, 1 or 2: easy, medium or hard.
    static inline int frogAiDifficulty = 0;
};

/// The mode menu's buttons.
struct Tongue_MenuManger {
    /// Two players.
    static void NormalMode();
    /// On to the level menu.
    static void AINext();
    static void GobackToMenu();
};

/// The level menu's buttons.
class Tongue_Menu1Manager : public Component {
public:
    /// The level: 0, 1 or 2.
    Ref<Slider> slider;

    /// Against the computer, at the slider's level.
    void AiMode();
    static void BacktoMenu();
};

} // namespace vantorel::stickytongue
