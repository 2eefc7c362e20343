/*
 * Runs the menu once it is built. The radio groups write the choices into MainMenuUIManager, the
 * mode buttons set a flag, and onFrame waits for the countdown before it seats the sides and loads
 * the board.
 */
#include "games/ludo/menus.h"

namespace vantorel::ludo {

void QuestionDialog::ShowDialog(std::string msg, Action yesCallback, Action noCallback) {
    textMsg->text = std::move(msg);
    onYesCallback = std::move(yesCallback);
    onNoCallback = std::move(noCallback);
    object().setActive(true);
}

void QuestionDialog::answer(Action callback) {
    // The action is a copy, so it stays whole even if it replaces the stored ones while it runs.
    if (callback) callback();
    object().setActive(false);
}

void StartGameCountDown_Ludo::showCountdown(bool shown) const {
    panel2->setActive(!shown);
    for (const Ref<Object>& part : {panel, img1, img2}) part->setActive(shown);
}

void MainMenuUIManager::onStart() {
    tokensRadioGroup->selected.connect(*this, [this](TokenType type) { selectedToken = type; });
    // Going from two to four reports 2, then 4, so the last write is the new choice.
    playerCountRadioGroup->selected.connect(*this, [this](int count) { playerCount = count; });
    boardRadioGroup->selected.connect(*this, [this](bool ranks) { ranksEveryone = ranks; });
}

void MainMenuUIManager::onFrame() {
    if (input().pressed(Key::Back)) onBackKey();
    if (!Timer_Counter::instance || !Timer_Counter::instance->GameStart) return;
    if (vsAi) OnPlay();
    if (vsP) OnPlaywithhuman();
}

void MainMenuUIManager::onBackKey() {
    // Back closes the mode panel first, and asks about quitting only when that is already closed.
    if (gamePlayPreference->active()) return closePreference();
    quitDialog->ShowDialog("Are you sure want to quit?", [] { device().quit(); }, {});
}

void MainMenuUIManager::startMatch(TokenPlayer others) const {
    // Seated before the load, because the board plays what the GameMaster holds.
    GameMaster::instance->seat(selectedToken, playerCount, others);
    ranksEveryone ? SingleBoard::LoadSingleBoard() : scene().load(kPlayScene);
}

void MainMenuUIManager::BackToGameSelection() {
    destroyObjectOf(GameMaster::instance);
    scene().load(kHub);
}

} // namespace vantorel::ludo
