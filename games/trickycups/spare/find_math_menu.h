#pragma once

#include "games/trickycups/menus.h"

namespace vantorel::trickycups {

/// A second menu for tricky cups, which names the level as it is chosen. Its way back to the hub
/// leaves the match holder where it is, for the next visit to find.
class MainMenu_FindMath : public Component {
public:
    static inline Ref<MainMenu_FindMath> instance;

    /// 0, 1 or 2.
    Ref<Slider> ModeSlect;
    /// "Easy", "Normal" or "Hard", after the slider.
    Ref<Label> ModeText;

    void Button_Computermode() { playAgainstComputer(*ModeSlect); }
    static void Button_Playermode() { MainMenu_TrickyCups::Button_Playermode(); }
    static void BactoGameSelection() { scene().load(kHub); }

    void onCreate() override {
        if (!instance) instance = this;
    }
    void onFrame() override {
        static constexpr std::array kNames{"Easy", "Normal", "Hard"};
        for (std::size_t level = 0; level < kNames.size(); ++level) {
            if (ModeSlect->value() == static_cast<float>(level)) ModeText->text = kNames[level];
        }
    }
};

} // namespace vantorel::trickycups
