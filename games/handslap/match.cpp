#include "games/handslap/match.h"

namespace vantorel::handslap {
namespace {

/// Seconds before the computer's slap, on top of its drawn wait.
constexpr double kComputerPause = 2;
constexpr double kResultPause = 1.5;
constexpr double kEffectSeconds = 1;
constexpr kit::Swell kScoreSwell{.amount = Vec2{0.3f}, .seconds = 0.6};
/// Where the window to pull away stays once it has run out, even on a clock whose frames bring
/// it down to exactly 0, which would hold it open for the whole exchange.
constexpr float kWindowShut = -1e-6f;

/// Lowers a countdown that is running, and tells whether it ran out in this frame.
bool runsOut(float& left) {
    if (left <= 0) return false;
    left -= clock().delta();
    return left <= 0;
}

} // namespace

void GManager::onCreate() {
    clock().scale = 1;
    instance = *this;
    a1 = object().get<AudioSource>();
}

void GManager::onStart() {
    ResetScore();
    ResetState();
}

void GManager::ResetScore() {
    redScoreText->text = blueScoreText->text = "0";
    redWinPanel->setActive(false);
    blueWinPanel->setActive(false);
}

void GManager::ResetState() {
    hitInitiated = saveInitiated = false;
    trapTimer = animationCompleteTimer = timer = 0;
}

void GManager::StartGame() {
    player1->isTurn = true;
    player1->RunAnimation(player1->chance);
    player2->RunAnimation(player2->heldBack);
}

void GManager::startExchange() {
    timer = timeDuration;
    trapTimer = trapStartDuration;
    animationCompleteTimer = animationCompleteDuration;
}

void GManager::HitClicked(PController2& player) {
    if (matchOver() || timer > 0 || hitInitiated || saveInitiated) return;
    hitInitiated = true;
    startExchange();
    if (isAI) start(AiOpponentSave());
    lightArrows(true);
    player.RunAnimation(player.hit);
}

void GManager::SaveClicked(PController2& player) {
    if (matchOver() || saveInitiated || timer < 0) return;
    if (hitInitiated) {
        if (timer > timeDuration) return;
        saveInitiated = true;
    } else {
        // A flinch: the exchange runs as for a slap, and costs the defender a point.
        saveInitiated = true;
        startExchange();
    }
    player.RunAnimation(random().whole(1, 10) % 2 == 0 ? player.save : player.save2);
}

void GManager::onFrame() {
    if (runsOut(timer)) timer = std::min(timer, kWindowShut);
    if (runsOut(trapTimer)) CheckAndRunTrapAnimation();
    if (runsOut(animationCompleteTimer)) {
        lightArrows(false);
        CheckAndChangeTurn();
    }
}

void GManager::lightArrows(bool lit) {
    redArrow->picture = blueArrow->picture = lit ? lightSprite : darkSprite;
}

// The moment at which the slap lands, or meets the table.
void GManager::CheckAndRunTrapAnimation() {
    if (!hitInitiated) return;
    if (saveInitiated) {
        a1->playOnce(*audioClip2);
    } else {
        EffectInstantiate();
        a1->playOnce(*audioClip1);
    }
}

int GManager::effectNumber(int draw) {
    return draw <= 25 ? 0 : draw <= 50 ? 1 : draw <= 75 ? 2 : 3;
}

void GManager::EffectInstantiate() {
    const std::array effects{&hitEffect1, &hitEffect2, &hitEffect3, &hitEffect4};
    const Template& effect = *effects[effectNumber(random().whole(1, 99))];
    // On the defender's hand.
    const float towards = player1->isTurn ? 1 : -1;
    destroy(scene().spawn(effect, {.at = object().position() + Vec2{0, kHandReach * towards}}),
            kEffectSeconds);
}

void GManager::CheckAndChangeTurn() {
    // Against the computer its slap is lined up at the end of every exchange, so that it slaps in
    // every turn that it attacks; it slaps only if it is the attacker when the wait is over.
    if (isAI) start(AiOpponentHit());
    if (hitInitiated && saveInitiated) {
        PController2& from = attacker();
        PController2& to = defender();
        to.RunAnimation(to.chance);
        to.isTurn = true;
        from.RunAnimation(from.heldBack);
        from.isTurn = false;
    } else if (hitInitiated || saveInitiated) {
        CalculateScore();
    }
    ResetState();
}

void GManager::CalculateScore() {
    const bool red = player1->isTurn;
    const int score = ++(red ? redScore : blueScore);
    kit::showScore(*(red ? redScoreText : blueScoreText), score, kScoreSwell);
    if (score < kPointsToWin) return;
    isAI = false;
    (red ? redWinPanel : blueWinPanel)->setActive(true);
    a1->playOnce(*audioClip4);
    after(kResultPause, BackToStartScene);
}

void GManager::BackToStartScene() {
    ReturnToHub();
    destroyObjectOf(EffectsVol::instance);
}

Routine GManager::AiOpponentHit() {
    co_await seconds(kComputerPause + random().real(aiHitTimeRangeMin, aiHitTimeRangeMax));
    if (player2->isTurn) HitClicked(*player2);
}

Routine GManager::AiOpponentSave() {
    co_await seconds(random().real(aiSaveTimeRangeMin, aiSaveTimeRangeMax));
    if (player1->isTurn) SaveClicked(*player2);
}

void StartGameCountDown::onStart() {
    if (!instance) instance = *this;
    gameStarted = false;
}

void StartGameCountDown::onFrame() {
    if (gameStarted || !Timer_Counter::instance->GameStart) return;
    gameStarted = true;
    GManager::instance->StartGame();
}

} // namespace vantorel::handslap
