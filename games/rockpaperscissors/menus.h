#pragma once

#include "shell/shell.h"

namespace vantorel::rockpaperscissors {

/// Each round of the match loads this scene anew.
inline constexpr const char* kPlayScene = "Game_RPC";

class MainMenu_RPC : public Component {
public:
    static inline Ref<MainMenu_RPC> instance;
    /// Against the computer. The rounds read it long after the menu has gone, so it is a plain
    /// static value, and every new menu starts it at two players.
    static inline bool AI_mode = false;

    static void Button_Computermode() {
        AI_mode = true;
        scene().load(kPlayScene);
    }
    static void Button_Playermode() { scene().load(kPlayScene); }
    static void BactoGameSelection() { scene().load(kHub); }

    void onCreate() override {
        AI_mode = false;
        if (!instance) instance = this;
    }
};

} // namespace vantorel::rockpaperscissors
