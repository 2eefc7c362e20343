#pragma once

#include "games/common/bot_mode_menu.h"
#include "games/trickycups/match.h"

namespace vantorel::trickycups {

/// Into the first round against the computer, at the level on `levels`: 0, 1 or 2.
inline void playAgainstComputer(const Slider& levels) {
    screen().orientation = Orientation::Landscape;
    holder().isVsBOT = true;
    for (std::size_t level = 0; level < kBotModes.size(); ++level) {
        if (levels.value() == static_cast<float>(level)) holder().Mode = kBotModes[level];
    }
    scene().load(kPlayScene);
}

/// The mode menu and the level screen. The match is played with the screen turned on its side.
class MainMenu_TrickyCups : public Component {
public:
    static inline Ref<MainMenu_TrickyCups> instance;

    /// 0, 1 or 2.
    Ref<Slider> ModeSlect;

    void Button_Computermode() { playAgainstComputer(*ModeSlect); }
    static void Button_Playermode() {
        screen().orientation = Orientation::Landscape;
        scene().load(kPlayScene);
    }
    static void BactoGameSelection() {
        destroyObjectOf(Gamemanager1_TrickyCups::gamemanager1);
        scene().load(kHub);
    }

    void onCreate() override {
        if (!instance) instance = this;
    }
};

} // namespace vantorel::trickycups
