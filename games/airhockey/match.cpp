/*
 * Runs a match from the hidden mallets at its start to the return to the hub. Goals arrive through
 * `UpdateScore`; the one that reaches `kGoalsToWin` shows the winner's panel, hides the mallets
 * and starts the routine that leaves after a pause.
 */
#include "games/airhockey/match.h"

namespace vantorel::airhockey {
namespace {

constexpr int kGoalsToWin = 3;
constexpr double kResultPause = 1.5;
constexpr kit::Swell kScoreSwell{.amount = Vec2{0.3f}, .seconds = 0.6};

} // namespace

void GameManager_Air::onCreate() {
    if (!claim(instance, *this)) return;
    // A goal slows this clock almost to a stop, so a match must not begin at whatever scale was
    // left behind.
    clock().scale = 1;
    playerScoreText->text = AIScoreText->text = "0";
}

void GameManager_Air::onStart() {
    clock().scale = 1;
    redWinsPanel->setActive(false);
    blueWinsPanel->setActive(false);
    showMallets(false);
}

void GameManager_Air::showMallets(bool shown) {
    playerOrange->setActive(shown);
    playerPink->setActive(shown);
}

void GameManager_Air::UpdateScore(bool isPlayer) {
    // The puck stays in play while the result shows, and goals scored then must not count.
    if (gameEnd) return;
    const int score = ++(isPlayer ? playerScore : AIScore);
    kit::showScore(*(isPlayer ? playerScoreText : AIScoreText), score, kScoreSwell);
    if (score == kGoalsToWin) GameFinished(isPlayer);
}

void GameManager_Air::GameFinished(bool isPlayer) {
    logInfo("{} Wins!", isPlayer ? "Red" : "Blue");
    (isPlayer ? redWinsPanel : blueWinsPanel)->setActive(true);
    object().get<AudioSource>().playOnce(*gameComplete);
    start(returnAfterResult());
    gameEnd = true;
    showMallets(false);
}

Routine GameManager_Air::returnAfterResult() {
    co_await seconds(kResultPause);
    GameRestart();
}

void GameManager_Air::GameRestart() {
    ReturnToHub();
    // The hub does not need this object, and `ExitButton` destroys it too.
    destroyObjectOf(EffectsVol::instance);
}

} // namespace vantorel::airhockey
