/*
 * Names the scene in which a match is played and keeps the first menu created reachable through
 * `instance`.
 */
#pragma once

#include "games/common/bot_mode_menu.h"

namespace vantorel::dotsandboxes {

inline constexpr const char* kPlayScene = "DotAndSqure";

class MainMenu_DotandBox : public BotModeMenu {
public:
    static inline Ref<MainMenu_DotandBox> instance;

    void onCreate() override {
        if (!instance) instance = this;
    }
};

} // namespace vantorel::dotsandboxes
