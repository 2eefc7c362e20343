#pragma once

#include "games/checkers/game.h"
#include "games/common/timer_exit.h"
#include "shell/shell.h"

namespace vantorel::checkers {

inline constexpr const char* kLevelScene = "Difficulty_Checkers";
inline constexpr const char* kPlayScene = "Game_Checkers";

/// Base of a `T` that carries a menu's choice into the match. While one lives, a second goes.
template <class T>
class Holder : public Component {
public:
    static inline Ref<T> instance;

    void onCreate() override {
        if (!claim(instance, static_cast<T&>(*this))) return object().setActive(false);
        object().tag = kCheckersHolderTag;
        object().keepAcrossLoads();
    }
};

class PlayerSelection : public Holder<PlayerSelection> {
public:
    bool AI_mode = false;

    void ComputerMode();
    static void P_vs_P() { scene().load(kPlayScene); }
    static void BackTogameSelection();
};

class Difficulties_Modes : public Holder<Difficulties_Modes> {
public:
    Ref<Slider> _slider;
    float DefaultDifficulty = 1;
    /// How many moves the computer looks ahead.
    int ModesValue = 1;

    void SetModes() { ModesValue = _slider->value() == 0 ? 1 : _slider->value() == 1 ? 2 : 3; }
    void PlayButton();
    static void BackButton();

    void onStart() override { _slider->setValue(DefaultDifficulty); }
};

/// Whether the computer plays that side. With no mode chosen, two people play.
inline bool isComputer(Side side) {
    return side == Side::Blue && PlayerSelection::instance && PlayerSelection::instance->AI_mode;
}

/// Forgets the mode and the level.
void destroyHolders();

} // namespace vantorel::checkers
