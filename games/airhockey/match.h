#pragma once

#include "shell/shell.h"

namespace vantorel::airhockey {

struct MatchPieces {
    /// The two mallets.
    Ref<Object> playerOrange;
    Ref<Object> playerPink;
    /// Red's score, and blue's.
    Ref<Label> playerScoreText;
    Ref<Label> AIScoreText;
    Ref<Object> redWinsPanel;
    Ref<Object> blueWinsPanel;
    const Sound* gameComplete = nullptr;
};

/// Keeps the score: the first side to three goals wins.
class GameManager_Air : public With<MatchPieces> {
public:
    static inline Ref<GameManager_Air> instance;

    int playerScore = 0;
    int AIScore = 0;
    bool gameEnd = false;

    void StartGame() { showMallets(true); }
    /// A goal for red (true) or for blue.
    void UpdateScore(bool isPlayer);

    /// Leaves for the hub.
    static void GameRestart();
    static void ExitButton() { destroyObjectOf(EffectsVol::instance); }
    static void GameQuit() { device().quit(); }

    void onCreate() override;
    void onStart() override;

private:
    void GameFinished(bool isPlayer);
    Routine returnAfterResult();
    void showMallets(bool shown);
};

/// Starts the match when the countdown ends.
class StartGameCountDown_Air : public Component {
public:
    void onFrame() override {
        if (Timer_Counter::instance->GameStart && !std::exchange(gameStarted, true))
            GameManager_Air::instance->StartGame();
    }

private:
    bool gameStarted = false;
};

} // namespace vantorel::airhockey
