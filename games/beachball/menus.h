#pragma once

#include "shell/shell.h"

namespace vantorel::BeachBallGame {

inline constexpr const char* kPlayScene = "GameBeachBall";

/// The computer's level; the level slider's stops, in order.
enum class GameMode { EASY = 0, MEDIUM = 1, HARD = 2 };

/// Carries the menu's choice into the match. It lives from the menu to the end of the match, so
/// every visit to the menu starts with two people at the easy level.
class BeachBallMenuManager : public Component {
public:
    static inline Ref<BeachBallMenuManager> Instance;

    /// Blue is the computer.
    bool Ai = false;
    GameMode mode = GameMode::EASY;
    /// The level screen's slider, read by `AIplay`.
    Ref<Slider> levelSlider;

    static void LoadGameScene() { scene().load(kPlayScene); }
    /// Against the computer, at the level that the slider shows: 0, 1 or 2. Any other value keeps
    /// the level as it is.
    void AIplay(const Slider& slider) {
        Ai = true;
        for (const GameMode level : {GameMode::EASY, GameMode::MEDIUM, GameMode::HARD}) {
            if (slider.value() == static_cast<float>(level)) mode = level;
        }
        scene().load(kPlayScene);
    }
    void playTheComputer() { AIplay(*levelSlider); }
    /// Back to the hub, without an advertisement.
    void Menu() {
        destroy(object());
        scene().load(kHub);
    }

    void onCreate() override {
        if (claim(Instance, *this)) object().keepAcrossLoads();
    }
};

} // namespace vantorel::BeachBallGame
