#pragma once

#include "games/tank/effects.h"

namespace vantorel::Tank {

/// A step of a tank's smoke.
struct RateAndColor {
    Colour color;
    /// Puffs a second.
    float emissionRate = 0;
};

struct Scoreboard {
    /// Hidden until the end. Its `gameOverImage` takes the winner's colour.
    Ref<Object> gameOverPanel;
    Ref<Shape> gameOverImage;
    Ref<Object> restartButton;
    Ref<CameraShake> camerashake;
    Ref<Label> playerScoreText;
    Ref<Label> enemyScoreText;
    Ref<Label> gameOverText;
    Colour playerColor;
    Colour enemyColor;
    /// The smoke of the red tank, and of the blue.
    Ref<Particles> playerParticles;
    Ref<Particles> enemyParticles;
    /// Entry k - 1 is the smoke of a tank whose opponent has k points. Past the end the smoke stays
    /// as it is.
    std::vector<RateAndColor> rateAndColorList;
    /// Made wherever a bullet stops.
    Template collideanime;
    const Sound* Winsclip = nullptr;
    /// A tank is struck.
    const Sound* hitClip = nullptr;
};

/// The score, the tanks' smoke and the result: the first side to ten hits wins.
class UIManager : public With<Scoreboard, Singleton<UIManager>> {
public:
    int playerScore = 0;
    int enemyScore = 0;
    bool gameIsOver = false;

    /// Points for a side. Nothing counts once the match is over.
    void UpdateScore(PlayerType playerType, int points);
    void UpdateParticles(Particles& particles, int score);
    void GameOver(PlayerType winner);
    /// Starts the match again from nothing. No button calls it.
    void ResetScores();

    void onCreate() override;
    void onStart() override;

private:
    void GameOvers();
    Routine LoadLevelAfterDelay(float time);

    Ref<AudioSource> audioSource;
};

} // namespace vantorel::Tank
