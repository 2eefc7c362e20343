#pragma once

#include "games/brokentiles/match.h"

namespace vantorel::BrokenTile {

/// The menu panel over the field: a match for two, or against the computer at a level.
class BrokenTile_MainMenu : public Component {
public:
    /// "Easy", "Medium" or "Hard"; kept from one visit to the next.
    static inline std::string DifficultyLevel = "Easy";
    static inline bool gameStarted = false;

    /// The panels to hide when play begins.
    std::vector<Ref<Object>> panels;

    void OnClickVsFriend();
    void OnClickPlayVsAI(const Slider& slider);
    void OnClickPlayVsAI(const Label& label);
    static void OnDrpoDownValueChanged(const Label& label);
    static void OnClickExitGame();
    static void BackToHub() { scene().load(kHub); }
};

} // namespace vantorel::BrokenTile
