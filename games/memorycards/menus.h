/*
 * Gives the game its own mode menu, keeps the first one created as instance, and names the play
 * scene.
 */
#pragma once

#include "games/common/bot_mode_menu.h"

namespace vantorel::memorycards {

inline constexpr const char* kPlayScene = "MemoryGame";

class MainMenu_MemoryGame : public BotModeMenu {
public:
    static inline Ref<MainMenu_MemoryGame> instance;

    void onCreate() override {
        if (!instance) instance = this;
    }
};

} // namespace vantorel::memorycards
