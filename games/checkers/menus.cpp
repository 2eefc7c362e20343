/*
 * Runs the menu buttons: going forward keeps the holders for the match, going back destroys both.
 */
#include "games/checkers/menus.h"

namespace vantorel::checkers {

void PlayerSelection::ComputerMode() {
    AI_mode = true;
    scene().load(kLevelScene);
}

void PlayerSelection::BackTogameSelection() {
    scene().load(kHub);
    destroyHolders();
}

void Difficulties_Modes::PlayButton() {
    // Copies the slider into ModesValue, which is what the match reads.
    SetModes();
    scene().load(kPlayScene);
}

void Difficulties_Modes::BackButton() {
    scene().load(kGame.firstScene);
    destroyHolders();
}

void destroyHolders() {
    destroyObjectOf(PlayerSelection::instance);
    destroyObjectOf(Difficulties_Modes::instance);
}

} // namespace vantorel::checkers
