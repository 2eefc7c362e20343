#pragma once

#include "engine/engine.h"
#include "shell/hub/holders.h"
#include "shell/hub/return_to_hub.h"

namespace vantorel {

/// The objects that carry checkers' mode and level from its menus into a match have this tag.
inline const Tag kCheckersHolderTag{"CheckersHolder"};

/// Handlers for the exit buttons of play scenes.
class Timer_Exit : public Component {
public:
    static inline Ref<Timer_Exit> instance;

    /// Checkers: forgets the mode and the level. It loads no scene, so the same button needs a
    /// second handler that leads to the hub.
    static void Exit_Button() {
        for (Object* holder : scene().findAllTagged(kCheckersHolderTag)) destroy(*holder);
    }

    /// Memory cards. Until the deal, the level's holder is still there.
    static void Exit_Button_MemeoryGame() {
        ReturnToHub();
        destroyObjectOf(BotMode_Findmatch::instance);
    }

    /// Find match, whose screen is turned for play. Until the deal, the level's holder is still
    /// there.
    static void Exit_Button_FindMatch() {
        ReturnToHub();
        screen().orientation = Orientation::Portrait;
        destroyObjectOf(BotMode_Findmatch::instance);
    }

    void onCreate() override {
        if (!instance) instance = this;
    }
};

} // namespace vantorel
