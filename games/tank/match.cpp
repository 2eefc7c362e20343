/*
 * Takes each point through score, label, smoke and sound, and ends the match when a side reaches
 * ten. The end shows the winner, then a routine waits two seconds, loads the hub and asks for an
 * advertisement. `gameIsOver` is set first and shuts out later points, so the ending runs once
 * unless the scores are reset.
 */
#include "games/tank/match.h"

namespace vantorel::Tank {
namespace {

/// Ten hits: the first side above nine wins.
constexpr int kMostPointsToGoOn = 9;
constexpr float kResultSeconds = 2;
constexpr kit::Swell kBadgeSwell{.amount = Vec2{0.2f}, .seconds = 0.4};

} // namespace

void UIManager::onCreate() {
    Singleton<UIManager>::onCreate();
    audioSource = object().get<AudioSource>();
}

void UIManager::onStart() { gameOverPanel->setActive(false); }

void UIManager::UpdateScore(PlayerType playerType, int points) {
    if (gameIsOver) return;
    const bool blue = playerType == PlayerType::Enemy;
    int& score = blue ? enemyScore : playerScore;
    score += points;
    kit::showScore(*(blue ? enemyScoreText : playerScoreText), score, kBadgeSwell);
    // The smoke shows how badly the struck tank is hurt.
    UpdateParticles(*(blue ? playerParticles : enemyParticles), score);
    if (hitClip) audioSource->playOnce(*hitClip);
    // Compares with "above" rather than "equal", so that several points at once cannot skip the
    // end: 9 + 2 still wins.
    if (playerScore > kMostPointsToGoOn || enemyScore > kMostPointsToGoOn) {
        GameOver(playerScore <= kMostPointsToGoOn ? PlayerType::Enemy : PlayerType::Player);
    }
}

void UIManager::UpdateParticles(Particles& particles, int score) {
    // A score of 3 takes entry 2. A score of 0 has no entry and would index before the start.
    if (score < 1 || score > std::ssize(rateAndColorList)) return;
    const RateAndColor& step = rateAndColorList[static_cast<std::size_t>(score - 1)];
    particles.rate = step.emissionRate;
    particles.colour = step.color;
}

void UIManager::GameOver(PlayerType winner) {
    gameIsOver = true;
    gameOverPanel->setActive(true);
    const bool blue = winner == PlayerType::Enemy;
    gameOverText->text = blue ? "BLUE WIN" : "RED WIN";
    gameOverImage->colour = blue ? enemyColor : playerColor;
    GameOvers();
}

void UIManager::GameOvers() {
    audioSource->playOnce(*Winsclip);
    start(LoadLevelAfterDelay(kResultSeconds));
}

// The wait leaves the result on show while frames go on.
Routine UIManager::LoadLevelAfterDelay(float time) {
    co_await seconds(time);
    scene().load(kHub);
    Interstitial_Ad::Show_InterstitialAd();
}

void UIManager::ResetScores() {
    playerScore = enemyScore = 0;
    playerScoreText->text = enemyScoreText->text = "0";
    gameIsOver = false;
    gameOverPanel->setActive(false);
}

} // namespace vantorel::Tank
