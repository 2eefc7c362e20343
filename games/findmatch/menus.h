/*
 * Keeps a static reference to a menu, set on creation only while it is empty, so the first stays.
 */
#pragma once

#include "games/common/bot_mode_menu.h"

namespace vantorel::findmatch {

inline constexpr const char* kPlayScene = "FindMatch";

class MainMenu_FindMatch : public BotModeMenu {
public:
    static inline Ref<MainMenu_FindMatch> instance;

    void onCreate() override {
        if (!instance) instance = this;
    }
};

} // namespace vantorel::findmatch
