#pragma once

#include "engine/engine.h"

// Buttons for screens that simply lead to the next scene in the order of building.
namespace vantorel::chess {

class Welcome : public Component {
public:
    static void StartGame() { scene().load(scene().buildIndex() + 1); }
};

class MainMenu : public Component {
public:
    static void PlayGame() { Welcome::StartGame(); }
    static void QuitGame() {
        logInfo("Quit Game!");
        device().quit();
    }
};

} // namespace vantorel::chess
