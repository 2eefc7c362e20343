/*
 * Carries the choice of opponent and difficulty from the menus into the match, on objects that
 * outlive a scene load, and destroys them when the player goes back or leaves.
 */
#include "games/fourinarow/menus.h"

#include "games/fourinarow/game.h"

namespace vantorel::FourInARow {
namespace {

/// The first holder of its kind registers and stays; a later one does nothing.
template <class Holder>
void stayIfFirst(Holder& holder) {
    if (Holder::instance) return;
    Holder::instance = holder;
    holder.object().keepAcrossLoads();
}

// While an old holder is registered, stayIfFirst ignores a new one, and a menu whose buttons
// change the new one would have no effect on the match.
void destroyHolders() {
    destroyObjectOf(scene_manager::instance);
    destroyObjectOf(Difficulty_Modes::instance);
}

} // namespace

void scene_manager::onCreate() { stayIfFirst(*this); }

void scene_manager::Button_Computermode() {
    AI_mode = true;
    scene().load(kLevelScene);
}

void scene_manager::BactoGameSelection() {
    scene().load(kHub);
    destroy(object());
}

void Difficulty_Modes::onCreate() { stayIfFirst(*this); }

void Difficulty_Modes::PlayButton() {
    // The choice is stored before the load, because the match reads ModesValue when it is created.
    SetModes();
    scene().load(kPlayScene);
}

void Difficulty_Modes::BackButton() {
    scene().load(kGame.firstScene);
    destroyHolders();
}

void Exit_button::Exit_Button() {
    destroyObjectOf(EffectsVol::instance);
    destroyHolders();
}

} // namespace vantorel::FourInARow
