#pragma once

#include "games/carbump/car.h"
#include "games/carbump/menus.h"

namespace vantorel::carbump {

class Bot_CarBump;

struct MatchPieces {
    /// Blue's computer driver, which starts disabled.
    Ref<Bot_CarBump> bot;
    Ref<Car_CarBump> redCar;
    Ref<Car_CarBump> blueCar;
    Ref<FixedJoystick> redJoystick;
    Ref<FixedJoystick> blueJoystick;
    Ref<JoystickPlayerExample> redPlayer;
    Ref<JoystickPlayerExample> bluePlayer;
    /// The start countdown, which only the first round shows.
    Ref<Object> timerCanvas;
    /// Shown in its place from the second round on.
    Ref<Object> roundNumberScript;
    Template SpawnfixedJoystick;
};

/// One round: the play scene is loaded again for each, until a colour has five points.
class GameManager_CarBump : public With<MatchPieces> {
public:
    static inline Ref<GameManager_CarBump> instance;

    BotMode_CarBump botMode = BotMode_CarBump::None;
    /// This round's point has been scored.
    bool enteredtheTrigger = false;

    /// The exit button's part: the hub is loaded beside it.
    static void GobackToGame();
    /// A later round starts a second after its load, without the countdown.
    void skipCountdown();

    void onCreate() override { claim(instance, *this); }
    void onStart() override;

private:
    static void ResetTheTImer() { Timer_Counter::instance->GameStart = true; }
};

struct ScoreOptions {
    /// At the end of the match.
    const Sound* Winsclip = nullptr;
};

/// The score, kept from round to round.
class GetScore_CarBump : public With<ScoreOptions> {
public:
    static inline Ref<GetScore_CarBump> Instance;

    int RedScore = 0;
    int BlueScore = 0;
    /// A later round is being loaded.
    bool hidethecounter = false;

    /// Whether a colour has won, and if so ends the match.
    bool CheckWiner();
    /// Announces the winner and leaves for the hub 2 s later.
    void GameOver();

    void onCreate() override;
    void onStart() override;

private:
    Routine LoadLevelAfterDelay(float time);

    Ref<AudioSource> audioSource;
};

struct RoundStartPieces {
    Ref<JoystickPlayerExample> player;
    Ref<JoystickPlayerExample> player2;
    Ref<Object> RedWInPanel;
    Ref<Object> BlueWinPanel;
};

/// At the start of the round both cars stand, until their sticks are pressed again.
class Timer_CarBump : public With<RoundStartPieces> {
public:
    static inline Ref<Timer_CarBump> instance;

    bool GameStart = false;

    void onCreate() override {
        if (!instance) instance = *this;
    }
    void onFrame() override;
};

/// "Round 2" and so on, for a moment, facing both players.
class RoundNumber : public Component {
public:
    std::vector<Ref<Label>> labels;

    void onEnable() override;
};

} // namespace vantorel::carbump
