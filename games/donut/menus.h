#pragma once

#include "games/donut/game.h"
#include "shell/shell.h"

namespace vantorel::donut {

inline constexpr const char* kPlayScene = "Donut";

/// The computer's level; the level slider's stops, in order.
enum class AIMODE { EASY = 0, MEDIUM = 1, HARD = 2 };

inline constexpr const char* kHolderName = "ModeSelectController";

/// Carries the menu's choice into the match. One copy serves the whole run, so the level chosen
/// last is kept; the computer is forgotten whenever a match is left.
class ModeSelectController : public Singleton<ModeSelectController> {
public:
    /// Blue is the computer.
    bool AI = false;
    /// An `AIMODE` value.
    int mode = static_cast<int>(AIMODE::EASY);

    void onStart() override {
        object().name = kHolderName;
        object().keepAcrossLoads();
    }
};

/// The menu's button handlers.
class SliderValue : public Component {
public:
    /// The level screen's slider.
    Ref<Slider> levelSlider;

    /// Against the computer, at the slider's level when that is exactly 0, 1 or 2; any other value
    /// keeps the level chosen before.
    static void AIplay(const Slider& slide) {
        ModeSelectController& holder = ModeSelectController::Instance();
        holder.AI = true;
        for (const AIMODE level : {AIMODE::EASY, AIMODE::MEDIUM, AIMODE::HARD}) {
            if (slide.value() == static_cast<float>(level)) holder.mode = static_cast<int>(level);
        }
    }
    static void LoadSceneDonut() { scene().load(kPlayScene); }
    static void Gotmenu() {
        ModeSelectController::Instance().AI = false;
        scene().load(kHub);
    }

    void playTheComputer() {
        AIplay(*levelSlider);
        LoadSceneDonut();
    }
};

} // namespace vantorel::donut
