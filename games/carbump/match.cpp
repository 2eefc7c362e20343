/*
 * Opens each round and closes the match. The score object outlives scene loads, so a newly built
 * round finds the earlier points in it, and its `hidethecounter` tells the round to skip the
 * countdown. Either way `Timer_Counter`'s `GameStart` is the signal that play is open, and
 * `Timer_CarBump` answers it by making both cars stand.
 */
#include "games/carbump/match.h"

#include "games/carbump/computer.h"

namespace vantorel::carbump {
namespace {

constexpr int kFrameRate = 60;
constexpr double kRoundLeadIn = 1;
constexpr double kRoundNumberSeconds = 1.2;
constexpr float kResultSeconds = 2;
constexpr int kPointsToWin = 5;

} // namespace

void GameManager_CarBump::onStart() {
    // With no menu object the mode stays `None`, and the bot stays disabled.
    if (Manager_CarBump::manager) botMode = Manager_CarBump::manager->botMode;
    if (botMode != BotMode_CarBump::None) bot->setEnabled(true);
    clock().frameRate = kFrameRate;
    if (GetScore_CarBump::Instance->hidethecounter) skipCountdown();
}

void GameManager_CarBump::skipCountdown() {
    timerCanvas->setActive(false);
    roundNumberScript->setActive(true);
    after(kRoundLeadIn, ResetTheTImer);
}

void GameManager_CarBump::GobackToGame() {
    // Both objects outlive loads, so without this the next match would begin with the old score.
    destroyObjectOf(Manager_CarBump::manager);
    destroyObjectOf(GetScore_CarBump::Instance);
}

void GetScore_CarBump::onCreate() {
    // A later round builds another score; the first one keeps its points and the newcomer goes.
    if (Instance && Instance != this) return destroy(*this);
    Instance = *this;
    object().keepAcrossLoads();
    audioSource = object().get<AudioSource>();
}

void GetScore_CarBump::onStart() {
    if (hidethecounter) GameManager_CarBump::instance->skipCountdown();
}

bool GetScore_CarBump::CheckWiner() {
    if (BlueScore < kPointsToWin && RedScore < kPointsToWin) return false;
    GameOver();
    return true;
}

void GetScore_CarBump::GameOver() {
    const Timer_CarBump& panels = *Timer_CarBump::instance;
    if (RedScore >= kPointsToWin) {
        panels.RedWInPanel->setActive(true);
    } else if (BlueScore >= kPointsToWin) {
        panels.BlueWinPanel->setActive(true);
    }
    audioSource->playOnce(*Winsclip);
    start(LoadLevelAfterDelay(kResultSeconds));
}

Routine GetScore_CarBump::LoadLevelAfterDelay(float time) {
    co_await seconds(time);
    // The routine runs on the object it destroys, so that step comes last.
    ReturnToHub();
    destroyObjectOf(Manager_CarBump::manager);
    destroy(object());
}

void Timer_CarBump::onFrame() {
    if (GameStart || !Timer_Counter::instance->GameStart) return;
    // Done once a round, since this class's own `GameStart` then shuts the check above.
    player->PointerDown = player2->PointerDown = true;
    GameStart = true;
}

void RoundNumber::onEnable() {
    const GetScore_CarBump& scores = *GetScore_CarBump::Instance;
    // Each round gives one point, so 2 to 1 reads "Round 4".
    const std::string text = fmt::format("Round {}", scores.RedScore + scores.BlueScore + 1);
    for (const Ref<Label>& label : labels) label->text = text;
    after(kRoundNumberSeconds, [this] { object().setActive(false); });
}

} // namespace vantorel::carbump
