#pragma once

#include "games/frog/game.h"
#include "shell/shell.h"

namespace vantorel::frog {

inline constexpr const char* kLevelScene = "Difcultyselect_frongGame";
inline constexpr const char* kPlayScene = "BeFrog";

/// What the menus choose, read by the match after they have gone. It lasts for the whole run.
struct Frog_StaticClass {
    static inline bool frogAiMode = false;
    /// 0, 1 or 2: easy, medium or hard.
    static inline int frogAiDifficulty = 0;
};

class Frog_MenuManger : public Component {
public:
    static void NormalMode() {
        scene().load(kPlayScene);
        Frog_StaticClass::frogAiMode = false;
    }
    static void AINext() { scene().load(kLevelScene); }
    static void ReturnMain_main() { scene().load(kHub); }
};

class Frog_Menu1Manager : public Component {
public:
    Ref<Slider> slider;

    void AiMode() {
        scene().load(kPlayScene);
        Frog_StaticClass::frogAiMode = true;
        Frog_StaticClass::frogAiDifficulty = static_cast<int>(slider->value());
    }
    static void BackButton() { scene().load(kGame.firstScene); }
};

} // namespace vantorel::frog
