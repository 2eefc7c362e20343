#pragma once

#include "shell/shell.h"

namespace vantorel::frog {

/// Lives that each side starts with.
inline constexpr int kLives = 3;
inline constexpr int kEnvironments = 4;
/// Flies that both sides together must eat before the stone carries the next environment in.
inline constexpr std::array kFlyTargets{4, 6, 8, 8};
/// The daylight's scale while it covers the water.
inline constexpr float kDaylightScale = 2.5f;
/// The start wait, in seconds: three counts and a last, longer breath before taps open.
inline constexpr std::array kStartWaits{0.7, 0.7, 0.7, 1.0};

struct MatchPieces {
    Ref<Object> redPanel;
    Ref<Object> bluePanel;
    Ref<Object> drawPanel;
    Ref<Label> redScoreText;
    Ref<Label> blueScoreText;
    Ref<Label> redLifeText;
    Ref<Label> blueLifeText;
    /// The environments are its children.
    Ref<Object> rotateStone;
    /// The frogs' eyelids, shown for a moment at each blink.
    Ref<Object> blueFrog;
    Ref<Object> redFrog;
    /// In degrees a second.
    float rotationSpeed = 60;
    Template environment1;
    Template environment2;
    Template environment3;
    Template environment4;
    /// The daylight, which shrinks away as the third environment comes in.
    Ref<Object> blueBack;
    /// 1 turns the stone counter-clockwise, -1 clockwise.
    int rotationDirection = 1;
    /// In seconds.
    float blinkInterval = 5;
    Ref<AudioSource> TaskCompleted;
};

/// Runs the match: the start wait, the turning stone and its environments, the lives and the end.
class Frog_Gamemanager : public With<MatchPieces> {
public:
    static inline Ref<Frog_Gamemanager> Instance;

    bool redWins = false;
    bool blueWins = false;
    bool itsDraw = false;
    /// The current environment's target was reached; acted on in the next frame.
    bool allFliesEaten = false;
    int redScore = 0;
    int blueScore = 0;
    /// By both sides, in the current environment.
    int fliesEaten = 0;
    int redLife = kLives;
    int blueLife = kLives;
    /// Taps shoot.
    bool activeTouch = false;
    /// The match runs.
    bool activeGame = false;
    /// Blue is the computer.
    bool aiMode = false;
    /// The current environment, 0 to 3; 4 once the last is cleared.
    int envCount = 0;
    /// The computer's level: 0, 1 or 2.
    int difficulty = 0;
    Ref<Object> newEnvironment;
    /// Seconds to the next blink.
    float timer = 0;

    int& scoreOf(Side side) { return side == Side::Red ? redScore : blueScore; }
    int& lifeOf(Side side) { return side == Side::Red ? redLife : blueLife; }
    /// Whether the match has been decided.
    bool ended() const { return redWins || blueWins || itsDraw; }

    /// Moves on to the next environment, or ends the match by the score after the last.
    void SwitchEnv();
    /// Announces the result and leaves for the hub a moment later. Only the first call counts.
    void EndGame();
    /// The exit button.
    static void Exit() { ReturnToHub(); }

    void onCreate() override;
    void onStart() override;
    void onFrame() override;

private:
    Routine StartGame();
    Routine Blink();
    Routine ScaleBackGround(Ref<Object> transform);
    Routine DelayQuit();
    void placeEnvironment(const Template& environment);
};

/// Shows the count during the start wait: a pause, three, two, one, and "go" as taps open.
struct CountPieces {
    Ref<Sprite> count;
    /// Three, two, one and go.
    std::array<std::string, 4> pictures;
    const Sound* beep = nullptr;
    const Sound* go = nullptr;
};

class StartCount : public With<CountPieces> {
public:
    void onStart() override { start(show()); }

private:
    Routine show();
};

} // namespace vantorel::frog
