/*
 * Hands the menu's choices to the match through static values, which outlast the change of scene,
 * and pauses play by stopping the clock.
 */
#include "games/chess/menus.h"

namespace vantorel::chess {

void MainMenu_Chess::ComputerMode() {
    AI_mode = true;
    scene().load(kLevelScene);
}

void MainMenu_Chess::P_vs_P() {
    AI_mode = false;
    scene().load(kPlayScene);
}

void Difficulty_Chess::PlayButton() {
    // Comes before the load, because the computer copies its depth when created.
    SetModes();
    scene().load(kPlayScene);
}

void PauseMenu::onFrame() {
    if (input().pressed(Key::Back)) GameIsPaused ? Resume() : Pause();
}

void PauseMenu::setPaused(bool paused) {
    pauseMenuUI->setActive(paused);
    clock().scale = paused ? 0 : 1;
    GameIsPaused = paused;
}

void PauseMenu::Quit() {
    logInfo("Quit Game!!");
    device().quit();
}

} // namespace vantorel::chess
