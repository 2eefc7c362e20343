/*
 * Keeps the score, follows the queen and ends the match. Coins that go down reach `SetScore`
 * through the `setScore` signal, while `countCoins` refreshes the remaining counts that `onFrame`
 * watches. Both a finished colour and a forfeit lead to `WaitForMenuLoad`, which starts `endMatch`
 * once; that shows the result and returns to the hub. `GameStartTime_CaromGame` switches on the
 * first turn's objects when the countdown is over.
 */
#include "games/carrom/match.h"

#include "games/carrom/menus.h"

namespace vantorel::CarromGameAI {
namespace {

constexpr double kPauseBeforeResult = 2;
constexpr double kResultSeconds = 2.5;
constexpr double kStartHookLingers = 0.5;

} // namespace

void Game_Manager_CaromGamenormal::onCreate() {
    instance = this;
    TotorialDone = store().integer(kTutorialKey).has_value();
}

void Game_Manager_CaromGamenormal::onStart() {
    // The level must be read before the next line destroys the menu object that carries it.
    if (botstiker->Bot) botstiker->carombot->Mode = LevelOppon_CaromGame::instance->modes;
    destroyObjectOf(LevelOppon_CaromGame::instance);
    BannerAd::ShowBannerAd();
    setScore.connect(*this, [this](Tag colour) { SetScore(colour); });
}

// Both counts must be above 1 before the first frame, or the match ends at once.
void Game_Manager_CaromGamenormal::onFrame() {
    if (whitePiceRemiang <= 1 || BlackPiceReming <= 1) WaitForMenuLoad();
}

// The members are references, so writing through a `const Account` changes the match's own fields.
// A side's forfeit flag bears the other side's colour: white's is `redwin`.
Game_Manager_CaromGamenormal::Account Game_Manager_CaromGamenormal::accountOf(Side side) {
    if (side == kWhiteSide)
        return {whiteScore, *whitescoreTxt, whitePiceRemiang, redwin, *WhiteParent, WhitePice};
    return {blackScore, *blackscoreTxt, BlackPiceReming, Bluewin, *BlackParent, BlackPice};
}

void Game_Manager_CaromGamenormal::addPoints(Side side, int points) {
    const Account account = accountOf(side);
    account.score += points;
    kit::showScore(account.label, account.score);
}

void Game_Manager_CaromGamenormal::SetScore(Tag scoreby) {
    for (const Side side : {kWhiteSide, kBlackSide}) {
        if (scoreby == coinTagOf(side)) addPoints(side, kCoinPoints);
    }
}

void Game_Manager_CaromGamenormal::countCoins(Side colour) {
    const Account account = accountOf(colour);
    // Counted afresh from the parent, so coins that `penalise` put back are included.
    account.remaining = static_cast<int>(coinsOnBoard(account.parent).size());
    // If the last coin also covers the queen, `coverQueen` must run first, or this counts as a
    // forfeit.
    if (account.remaining > 1 || RedisTakenDown) return;
    accountOf(shooter->side()).forfeited = true;
    WaitForMenuLoad();
}

void Game_Manager_CaromGamenormal::coverQueen(Side colour) {
    RedDroped = false;
    RedisTakenDown = true;
    addPoints(colour, kCoverPoints);
}

void Game_Manager_CaromGamenormal::returnQueen() {
    RedDroped = false;
    Object& queen = Board->spawn(RedPice);
    // The spawned queen is a new object, so the computer needs a new reference to aim at her.
    if (botstiker->Bot) botstiker->carombot->RedPiece = queen;
}

void Game_Manager_CaromGamenormal::penalise(Side side) {
    const Account account = accountOf(side);
    if (account.score <= 0) return;
    addPoints(side, -kCoinPoints);
    account.parent.spawn(account.coin);
}

void Game_Manager_CaromGamenormal::WaitForMenuLoad() {
    if (!std::exchange(gameOver, true)) start(endMatch());
}

Routine Game_Manager_CaromGamenormal::endMatch() {
    co_await seconds(kPauseBeforeResult);
    BannerAd::HidBannerAd();
    // The winner is worked out after the pause, so points added during it still count. A draw, say
    // 90 to 90 with the queen covered, shows no panel.
    if (const Ref<Object> panel = winnersPanel()) panel->setActive(true);
    TaskCompletdAudio->setEnabled(true);
    co_await seconds(kResultSeconds);
    Exit_Buttons();
}

// Once the queen is covered, the points decide, not who finished.
Ref<Object> Game_Manager_CaromGamenormal::winnersPanel() const {
    if (RedisTakenDown ? whiteScore > blackScore : Bluewin) return blueWin;
    if (RedisTakenDown ? blackScore > whiteScore : redwin) return RedWin;
    return {};
}

void GameStartTime_CaromGame::onFrame() {
    // The flag is set only once the countdown is over, and keeps later frames from repeating the
    // start while this object lingers.
    if (!Timer_Counter::instance->GameStart || std::exchange(gameStarted, true)) return;
    for (const Ref<Object>& part : {Striker, Moveslider, Timer}) part->setActive(true);
    destroy(object(), kStartHookLingers);
}

} // namespace vantorel::CarromGameAI
