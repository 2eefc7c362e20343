#pragma once

#include "games/ludo/seating.h"
#include "tools/rig/rig.h"

namespace vantorel::ludo {

/// What a person can choose in the menu.
struct MenuChoice {
    Mode mode = Mode::Two;
    TokenType colour = TokenType::Blue;
    int sides = 2;
    bool ranked = false;

    /// Taps it in, as far as the countdown. `beforeMode` is called with the mode buttons showing.
    void tapIn(Rig& rig, const Action& beforeMode = {}) const {
        rig.tapButton(nameOf(colour));
        rig.tapButton(std::array{"Two", "Three", "Four"}.at(sides - 2));
        if (ranked) rig.tapButton("All are ranked");
        rig.tapButton("Play");
        if (beforeMode) beforeMode();
        rig.tapButton(mode == Mode::Two ? "Play with friends" : "Play the computer");
    }
};

} // namespace vantorel::ludo
