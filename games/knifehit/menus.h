#pragma once

#include "games/knifehit/game.h"
#include "shell/shell.h"

namespace vantorel::knifehit {

inline constexpr const char* kLevelScene = "Difficulty_Knifehit";
inline constexpr const char* kPlayScene = "Game_KnifeHit";

/// Two players, or one against the computer. The choice is read by the match after this menu has
/// gone, so it is a plain static value.
class Menu_Knifehit : public Component {
public:
    static inline bool AI_mode = true;

    static void Button_Computermode() {
        AI_mode = true;
        scene().load(kLevelScene);
    }
    static void Button_Playermode() {
        AI_mode = false;
        scene().load(kPlayScene);
    }
    static void BacktoGameSelection() { scene().load(kHub); }
};

/// The computer's level: how long it waits, in seconds, between the moments when it may throw.
class DifficultyModes_Knife : public Component {
public:
    static constexpr float DefaultDifficulty = 1;
    static inline float minWaitTime = 0.6f;
    static inline float maxWaitTime = 0.8f;

    Ref<Slider> _slider;

    /// 0 waits a whole second, 1 from 0.6 to 0.8 s, and anything higher a fifth of a second.
    static void SetModes(float value);
    void PlayButton() {
        SetModes(_slider->value());
        scene().load(kPlayScene);
    }
    static void BackButton() { scene().load(kGame.firstScene); }

    void onStart() override;
};

} // namespace vantorel::knifehit
