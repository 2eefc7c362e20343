#pragma once

#include "shell/shell.h"

namespace vantorel::tictactoe {

inline constexpr const char* kPlayScene = "GameScene_TTT";

/// The stored key that carries the menu's choice into the match, and its values.
inline constexpr const char* kOpponentKey = "ai";
enum Opponent { kPerson, kEasy, kMedium, kHard };

class MenuController : public Component {
public:
    Ref<Slider> slider;

    /// Against the computer, and against a person.
    void Play() { startMatch(who); }
    void Play2() { startMatch(kPerson); }
    static void Quit() { device().quit(); }
    static void ExitToMainScreen() { scene().load("MainUI"); }

    void onStart() override { slider->setValue(1); }
    void onFrame() override {
        who = slider->value() == 0 ? kEasy : slider->value() == 1 ? kMedium : kHard;
    }

private:
    static void startMatch(Opponent opponent) {
        store().setInteger(kOpponentKey, opponent);
        scene().load(kPlayScene);
    }

    Opponent who = kMedium;
};

} // namespace vantorel::tictactoe
