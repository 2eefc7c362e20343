/*
 * Switches screens by their enum value and closes a match. When the result screen comes on,
 * GameComplete stops the clock, shows the panel that fits the flags in DiceRollBtn and starts the
 * wait before the return to the hub.
 */
#include "games/yatzy/screens.h"

#include "games/yatzy/turns.h"

namespace vantorel::Yazzy {
namespace {

constexpr double kResultSeconds = 2;

} // namespace

void UIManager::ShowNextScreenAndHideAllOtherScreen(UIScreens_ENM screenToShow, bool animate) {
    for (const UiScree_Cls& entry : uiScreens) entry.screen->setActive(false);
    ShowScreen(screenToShow, animate);
}

void UIManager::ShowNextScreenAndHideCurrentScreen(UIScreens_ENM screenToShow,
                                                   UIScreens_ENM screenToHide) {
    set(screenToHide, false);
    set(screenToShow, true);
}

void UIManager::set(UIScreens_ENM screen, bool shown) {
    const auto entry = std::ranges::find(uiScreens, screen, &UiScree_Cls::UiScreens_ENM);
    // A value without an entry, such as shopScreen, changes nothing.
    if (entry != uiScreens.end()) entry->screen->setActive(shown);
}

void GameComplete::onEnable() {
    clock().scale = 0;
    blueWinTxt->object().setScale(0);
    redWinTxt->object().setScale(0);
    // After a draw this picks red's panel, since hasFirstPlayerWon is false, so isDraw has to
    // decide first.
    const Ref<Object>& winner = DiceRollBtn::hasFirstPlayerWon ? blueWinObj : redWinObj;
    (DiceRollBtn::isDraw ? drawObj : winner)->setActive(true);
    start(BackToMainMenu());
}

Routine GameComplete::BackToMainMenu() {
    co_await seconds(kResultSeconds);
    ReturnToHub();
}

} // namespace vantorel::Yazzy
