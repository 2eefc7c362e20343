/*
 * Handles the menu's choices. The component's object outlives scene loads, so the level set by
 * `SliderValue` is still there when the match starts and reads it through `instance`.
 */
#pragma once

#include "games/carrom/computer.h"

namespace vantorel::CarromGameAI {

inline constexpr const char* kTwoPlayerScene = "CarromLocalPlayer";
inline constexpr const char* kComputerScene = "CarromAI";

/// The menu's handlers. It carries the computer's level into the match, which destroys it.
class LevelOppon_CaromGame : public Component {
public:
    static inline Ref<LevelOppon_CaromGame> instance;

    bool AI_mode = false;
    Carom_botMode modes = Carom_botMode::Easy;

    static void P_vs_P() { ScenceLoad(kTwoPlayerScene); }
    static void ScenceLoad(std::string_view scnecenme) { scene().load(scnecenme); }
    void ComputerMode() { AI_mode = true; }
    // Takes only exact whole steps: 2 selects hard, while 1.5 leaves the level as it was.
    void SliderValue(float value) {
        if (value == 0 || value == 1 || value == 2)
            modes = static_cast<Carom_botMode>(static_cast<int>(value));
    }
    void BackTogameSelection() {
        // Being kept across loads, the object would otherwise follow the player into the hub.
        destroy(object());
        scene().load(kHub);
    }

    void onCreate() override {
        if (claim(instance, *this)) object().keepAcrossLoads();
    }
};

} // namespace vantorel::CarromGameAI
