/*
 * Carries the players' choices from the menu scenes to the play scene. They sit in static fields,
 * which outlive a scene load, and Pool_GameManager copies them when it is created.
 */
#pragma once

#include "games/pool/game.h"
#include "shell/shell.h"

namespace vantorel::pool {

inline constexpr const char* kLevelScene = "Pool_Menu1";
inline constexpr const char* kPlayScene = "PoolGame";

/// What the menus chose, for the play scene.
struct Pool_PoolStaticClass {
    static inline bool poolAiMode = false;
    static inline int poolAiDifficulty = 0;
};

struct Pool_MenuManger {
    static void NormalMode() {
        // Clears what an earlier match against the computer left behind. The difficulty keeps its
        // old value.
        Pool_PoolStaticClass::poolAiMode = false;
        scene().load(kPlayScene);
    }
    static void AINext() { scene().load(kLevelScene); }
    static void GotoMenu() { scene().load(kHub); }
};

class Pool_Menu1Manager : public Component {
public:
    Ref<Slider> slider;

    void AiMode() {
        Pool_PoolStaticClass::poolAiMode = true;
        // The cast drops the fraction, so a slider at 1.9 gives difficulty 1.
        Pool_PoolStaticClass::poolAiDifficulty = static_cast<int>(slider->value());
        scene().load(kPlayScene);
    }
    static void Back() { scene().load(kGame.firstScene); }
};

/// Holds the handler of the match's exit button.
class Pool_Timer : public Component {
public:
    static inline Ref<Pool_Timer> instance;

    static void Exit_Button() { ReturnToHub(); }

    void onCreate() override {
        if (!instance) instance = this;
    }
};

} // namespace vantorel::pool
