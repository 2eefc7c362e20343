#include "games/stickytongue/menus.h"

namespace vantorel::stickytongue {

// A load takes effect once the handler has returned, so the choice is always written first.

void Tongue_MenuManger::NormalMode() {
    scene().load(kPlayScene);
    Tongue_StaticClass::frogAiMode = false;
}

void Tongue_MenuManger::AINext() { scene().load(kLevelScene); }

void Tongue_MenuManger::GobackToMenu() { scene().load(kHub); }

void Tongue_Menu1Manager::AiMode() {
    scene().load(kPlayScene);
    Tongue_StaticClass::frogAiMode = true;
    Tongue_StaticClass::frogAiDifficulty = static_cast<int>(slider->value());
}

void Tongue_Menu1Manager::BacktoMenu() { scene().load(kGame.firstScene); }

} // namespace vantorel::stickytongue
