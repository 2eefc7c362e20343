#pragma once

#include "games/donut/menus.h"

namespace vantorel::donut {

class SpriteAlpha;

enum class GAMESTATE { COUNTDOWN = 0, GAME = 1, GAMEOVER = 2, WAIT = 3 };

inline const Tag kPlayerTag{"Player"};
/// Red's donut and blue's; only a meeting of the two grows and pushes them.
inline constexpr int kPlayerLayer = 8;
inline constexpr int kAILayer = 9;

/// The ring's radius for each unit of its scale.
inline constexpr float kRingRadiusPerScale = 2.5f;
/// Seconds that a donut may spend outside the ring before the other side scores.
inline constexpr float kOutAllowance = 3.5f;
inline constexpr float kCountdownSeconds = 2.5f;
inline constexpr int kPointsToWin = 3;

struct DonutOptions {
    /// Degrees a second.
    float rotationSpeed = 120;
    /// The largest scale of the picture that bumping reaches.
    float targetScale = 1.5f;
    /// Where the donut stands, and which way it faces, at the start of every round.
    Ref<Object> resetTransform;
    const Sound* bumpSound = nullptr;
    const Sound* dashSound = nullptr;
    /// The flash where the donuts meet.
    Template collisionPrefab;
    /// This side's dash button.
    Ref<Button> button;
};

/// A donut that spins in place and dashes the way it faces. Its first child is its picture.
class DonutController : public With<DonutOptions> {
public:
    Ref<Body> rb;
    /// Off for a moment after a dash.
    bool rotate = true;
    float initialRotationSpeed = 0;
    bool isAiControlled = false;
    /// The computer has dashed and waits for its facing to leave the aim window.
    bool hasMoved = false;
    AIMODE currentMode = AIMODE::EASY;

    bool IsAIControl() const { return isAiControlled; }
    void IsAIControl(bool value) { isAiControlled = value; }

    /// Dashes straight ahead, and stops the spin for half a second.
    void Move();
    void ResetProperties();
    void AIMovement();
    float GetAngleThresholdBasedOnDifficulty() const;
    float GetDotProductThresholdBasedOnDifficulty() const;

    void onCreate() override;
    void onStart() override;
    void onDisable() override;
    void onPhysicsStep() override;
    void onContactEnter(const Contact& contact) override;

private:
    void dash(float seconds);
    void bumpPicture();
    Routine ResetMoveFlag();

    Ref<AudioSource> audioSource;
};

struct MatchPieces {
    Ref<Object> player;
    Ref<Object> ai;
    Ref<Object> circularRange;
    Ref<Object> gameOverPanel;
    Ref<Label> gameOverText;
    /// The panel's card, coloured for the winner.
    Ref<Shape> gameOverCard;
    Colour playerColor = kRed;
    Colour aiColor = kBlue;
    Ref<Button> player1ContolBtn;
    Ref<Button> player2ControlBtn;
    Ref<Object> roundNumber;
    Ref<Label> playerScoreText;
    Ref<Label> aiScoreText;
    Ref<AudioSource> burstAudio;
    const Sound* burstSound = nullptr;
    /// Red's and blue's danger overlays.
    Ref<SpriteAlpha> playerDanger;
    Ref<SpriteAlpha> aiDanger;
};

/// The match: a donut outside the ring for 3.5 s gives the other side a point, and three points
/// win.
class GameManagerDonut : public With<MatchPieces> {
public:
    static inline Ref<GameManagerDonut> Instance;

    GAMESTATE gameState = GAMESTATE::COUNTDOWN;
    bool isGameOver = false;
    float countdownTimer = kCountdownSeconds;
    float playerOutOfRangeTimer = 5;
    float aiOutOfRangeTimer = 5;
    int playerScore = 0;
    int aiScore = 0;
    int gameCounter = 0;
    /// Raised at every round reset.
    Signal<> OnReset;

    /// 1 for two players; 2, 3 and 4 against the computer at the easy, medium and hard level.
    void SelectionMode(int num);
    void SetAIControl(DonutController& aiController, AIMODE mode);
    void CountDown();
    void UpdateGame();
    bool IsOutOfCircularRange(const Object* objTransform) const;
    float GetCircularRangeRadius() const;
    static void ScaleChildren(Object& parent, float x, float y, double time);
    void ResetGame();
    void GameOver(const std::string& winnerText, Colour panelColor);
    /// Back to the hub, with an advertisement, forgetting the computer.
    static void RestartGame();
    /// Runs `action` after `t` seconds.
    void Delay(Action action, double t) { after(t, std::move(action)); }
    /// Counts a match; kept for a tally of matches played.
    void IncrementGameCounter() { ++gameCounter; }

    void onCreate() override;
    void onStart() override;
    void onFrame() override;

private:
    /// One donut's ring-out: its allowance runs down outside, and at 0 the other side scores.
    void checkRingOut(Object& donut, float& allowance, int& otherScore, Label& otherScoreText,
                      SpriteAlpha* danger, const char* otherWins, Colour otherColour);
    Routine ChangeGameState();
};

} // namespace vantorel::donut
