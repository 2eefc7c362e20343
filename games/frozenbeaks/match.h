#pragma once

#include "games/frozenbeaks/computer.h"
#include "games/frozenbeaks/fish.h"
#include "games/frozenbeaks/penguin.h"

namespace vantorel::frozenbeaks {

enum class BotDifficultyLevel : std::int32_t { Easy = 0, Normal = 1, Hard = 2 };

struct ManagerOptions {
    /// Tagged "Fish", with its trigger and its `FrozenBeaks_Fish` disabled until it lands.
    Template fishPrefab;
    /// Carries a disabled `FrozenBeaks_ShadowController`.
    Template fishShadowPrefab;
    /// Shown for a moment where a sliding penguin strikes a wall.
    Template collisionEffect;
    /// Its first two children splash.
    Ref<Object> holePosition;
    Ref<FrozenBeaks_PenguinController> player1;
    /// Its object also carries the disabled `FrozenBeaks_BotController`.
    Ref<FrozenBeaks_PenguinController> player2;
    Ref<Label> redScoreText;
    Ref<Label> blueScore;
    Ref<Object> modePanel;
    Ref<Object> countDownPanel;
    /// The results, made once the mode is chosen, for whoever sits at the ends.
    Ref<Object> redWin;
    Ref<Object> blueWin;
    /// Holds 0, 1 or 2.
    Ref<Slider> difficultySlider;
    /// Seconds before the first fish, and the least between two.
    float initialSpawnDelay = 2;
    float minimumSpawnDelay = 0.5f;
    /// Seconds taken off the delay with each fish.
    float spawnAcceleration = 0.05f;
    float minDistanceFromHole = 1.5f;
    float minDistanceFromEdges = 1;
    /// Seconds a fish takes from the hole to the ice.
    float scaleUpDuration = 3;
    BotDifficultyLevel CurrentDifficultyLevel = BotDifficultyLevel::Easy;
    int winningScore = 30;
    /// The whistle as the race starts, and the plop of each fish out of the water.
    const Sound* startClip = nullptr;
    const Sound* spawnClip = nullptr;
};

/// The race: the mode panel, the countdown, the fish that rise from the hole, the score and the
/// end. The first penguin to 30 fish wins.
class FrozenBeaks_Manager : public With<ManagerOptions> {
public:
    static inline Ref<FrozenBeaks_Manager> Instance;

    /// No new fish comes while this many lie uneaten.
    static constexpr int kMostFish = 30;

    /// Fish spawned and not yet eaten.
    int fishCount = 0;
    bool isGameComplete = false;
    /// Player 2 is the computer.
    bool isBotMode = false;
    /// The corners of the rink, taken when play starts.
    Vec2 screenBottomLeft{};
    Vec2 screenTopRight{};
    float currentSpawnDelay = 0;
    int player1Score = 0;
    int player2Score = 0;

    // The mode panel.
    void PlayAimode(bool botmode) { isBotMode = botmode; }
    /// Takes the slider's level, rounded to the nearest (halves to the even one).
    void ChangeDifficulty();
    /// Three seconds, and then the race. Only the first call counts.
    void StartCountdown();
    void Quit();

    /// A point for the penguin of that name; the 30th ends the match.
    void IncrementScore(const std::string& playerName);
    /// Straight back to the hub.
    void Exit();
    void EndGame(std::string winner);

    /// Shows the bump where a sliding penguin struck a wall.
    void ShowCollisionEffect(Vec2 point);
    /// Sends a fish up out of the hole, to land somewhere on the ice.
    void SpawnFish();

    void onCreate() override;

private:
    /// Seats whoever plays, and turns to them what is theirs to read: the computer's stick goes.
    void seatPlayers();
    Routine countdown();
    void StartGame();
    Routine spawning();
    Routine announce(std::string winner);
    Vec2 landingPlace();
    void land(const Ref<Object>& fish, Vec2 target);

    bool started_ = false;
};

struct ShadowOptions {
    Ref<Object> player;
    Vec2 offset{1, -0.5f};
    float scaleMultiplier = 0.5f;
    /// It lies under a fish.
    bool fish = false;
    Ref<Sprite> shadowRenderer;
};

/// A soft shadow that follows a penguin or a fish on the ice.
class FrozenBeaks_ShadowController : public With<ShadowOptions> {
public:
    Vec2 initialScale{};

    void onStart() override { initialScale = object().scale(); }
    void onLateFrame() override;
};

/// Walls just beyond the four edges of the rink.
class FrozenBeaks_ScreenEdgeColliders : public Component {
public:
    void onStart() override;
};

struct CountOptions {
    /// The pictures of three, two and one.
    std::array<std::string, 3> counts;
    Ref<Sprite> number;
    const Sound* beep = nullptr;
};

/// The three counts of the countdown panel, a second each, from when it is shown.
class FrozenBeaks_Countdown : public With<CountOptions> {
public:
    void onEnable() override { start(play()); }

private:
    Routine play();
};

} // namespace vantorel::frozenbeaks
