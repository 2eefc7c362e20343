#pragma once

#include "shell/shell.h"

namespace vantorel::tabletennis {

struct Scoreboard {
    Ref<Label> playerRedScoreText;
    Ref<Label> playerbluescoreText;
    Ref<Object> redWinsPanel;
    Ref<Object> blueWinsPanel;
    const Sound* gameComplete = nullptr;
};

/// Keeps the score: the first side to seven wins, however close the other is.
class GameManager_Air__TableTenies : public With<Scoreboard> {
public:
    static inline Ref<GameManager_Air__TableTenies> instance;

    int playerRedScore = 0;
    int playerBlueScore = 0;
    bool gameEnd = false;

    /// A point for red (true) or for blue.
    void UpdateScore(bool isPlayerRed);

    /// To the hub, with an advertisement.
    static void ExitButton();
    /// To the hub, without one.
    static void GameRestart();
    static void Restart() { GameRestart(); }
    static void GameQuit() { device().quit(); }

    void onCreate() override;
    void onStart() override;

private:
    void GameFinished(bool isPlayerRedWinner);
    Routine GoToStartScene();

    Ref<AudioSource> audioSource;
};

} // namespace vantorel::tabletennis
