/*
 * A point enters through UpdateScore, which raises one side's count and redraws its badge. The
 * seventh goes on to GameFinished, which shows that side's panel, clears the flag that matchIsOn
 * reads and starts the routine that leaves for the hub.
 */
#include "games/tabletennis/match.h"

#include "games/common/ai_checking.h"

namespace vantorel::tabletennis {
namespace {

constexpr int kPointsToWin = 7;
constexpr double kResultSeconds = 1.5;
constexpr kit::Swell kBadgeSwell{.amount = Vec2{0.16f}};

} // namespace

void GameManager_Air__TableTenies::onCreate() {
    if (!claim(instance, *this)) return;
    clock().scale = 1;
    audioSource = object().get<AudioSource>();
}

void GameManager_Air__TableTenies::onStart() {
    for (const Ref<Object>& panel : {redWinsPanel, blueWinsPanel}) panel->setActive(false);
}

void GameManager_Air__TableTenies::UpdateScore(bool isPlayerRed) {
    // The hub is 1.5 seconds away when a side wins, so a point that arrives in that time must
    // change neither the score nor the panel.
    if (gameEnd) return;
    const int points = ++(isPlayerRed ? playerRedScore : playerBlueScore);
    kit::showScore(*(isPlayerRed ? playerRedScoreText : playerbluescoreText), points, kBadgeSwell);
    if (points < kPointsToWin) {
        audioSource->playOnce(sounds::kPoint);
    } else {
        GameFinished(isPlayerRed);
    }
}

void GameManager_Air__TableTenies::GameFinished(bool isPlayerRedWinner) {
    logInfo("{} Wins!", isPlayerRedWinner ? "Red" : "Blue");
    (isPlayerRedWinner ? redWinsPanel : blueWinsPanel)->setActive(true);
    audioSource->playOnce(*gameComplete);
    start(GoToStartScene());
    gameEnd = true;
    Timer_Counter::instance->GameStart = false;
}

Routine GameManager_Air__TableTenies::GoToStartScene() {
    co_await seconds(kResultSeconds);
    ExitButton();
}

void GameManager_Air__TableTenies::ExitButton() {
    // Both ways to the hub end the AIchecking holder as well, so that the next game starts without
    // its choice of opponent.
    destroyObjectOf(AIchecking::instance);
    ReturnToHub();
}

void GameManager_Air__TableTenies::GameRestart() { AIchecking::GoToMenu(); }

} // namespace vantorel::tabletennis
