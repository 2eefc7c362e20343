#pragma once

#include "games/knifehit/counter.h"
#include "games/knifehit/services.h"
#include "games/knifehit/target.h"

namespace vantorel::knifehit {

/// Knives a side throws at each target: the computer's limit and the stage's end count on it.
inline constexpr int kKnivesASide = 6;
inline constexpr int kThrowsAStage = 2 * kKnivesASide;
inline constexpr int kStages = 5;

struct MatchPieces {
    /// One template a stage.
    std::vector<Template> circlePrefabs;
    Ref<Object> circleSpawnPoint;
    /// The target's width, as a share of the visible width.
    float circleWidthByScreen = 0.5f;
    Template knifePrefab_Red;
    Template knifePrefab_Blue;
    /// A knife that a target carries from the start.
    Template Levelknife;
    Ref<Object> KnifeSpawnPoint_Red;
    Ref<Object> KnifeSpawnPoint_Blue;
    /// A knife's height, as a share of the visible height.
    float knifeHeightByScreen = 0.1f;
    /// Where a finished target slides off to.
    Ref<Object> MoveCircleAfterRounds;
    Ref<Label> Red_ScoreText;
    Ref<Label> Blue_ScoreText;
    /// The result panels, each with its own words.
    Ref<Object> redpanel;
    Ref<Object> Bluepanel;
    Ref<Object> drawpanel;
    /// Say who took the log while it goes, facing each person: red, blue, and neither.
    std::array<Ref<Object>, 3> logTaken;
    const vantorel::Sound* stageSfx = nullptr;
};

/// The match: up to five stages, one target each. Each side throws its knives at the target; the
/// stage goes to the side with more knives stuck, or on equal counts to the quicker side. Three
/// stages to none ends it early; otherwise all five are played. Against the computer, blue throws
/// in short windows after random waits, and only when its path is clear.
class GamePlayManager : public With<MatchPieces> {
public:
    static inline Ref<GamePlayManager> instance;

    Ref<Circle> currentCircle;
    Ref<Knife_Properties_Red> currentKnife;
    Ref<Knife_Properties_Blue> currentKnife_blue;
    Ref<Object> tempKnife_Red;
    Ref<Object> tempKnife_Blue;
    float knifeScaleRed = 1;
    float knifeScaleBlue = 1;
    /// Knives made this stage, of each side.
    int totalSpawnKnife_Red = 0;
    int totalSpawnKnife_Blue = 0;
    /// Throws of both sides this stage, and the computer's.
    int TotalKnifeThrowed = 0;
    int BlueKnifeThrowed = 0;
    /// Each side's stopwatch, in seconds.
    float TimeTaken_Red = 0;
    float TimeTaken_Blue = 0;
    bool StopWatch_Red = false;
    bool StopWatch_Blue = false;
    /// The stage is to end; `stageEnding` holds from then until the next stage, so that it ends
    /// once however many knives land after the last throw.
    bool checkWinningCondition = false;
    bool stageEnding = false;
    int Red_score = 0;
    int Blue_score = 0;
    /// Throwing is open.
    bool IsGameStart = false;
    /// The computer may throw, a window is open, and it has knives left.
    bool Gamestart = false;
    bool canthrow = false;
    bool Knivesleft = true;
    float AI_waitimeForRounds = 3;
    float minWaitTime = 0;
    float maxWaitTime = 0;
    /// Blue is the computer.
    bool vsComputer = true;

    void startGame();
    void setupGame();
    void spawnCircle();
    void NextLevel();
    void Round_BasedScoringSystem();
    void AI_ThrowBlueKnives();
    /// A throw of that side, if its knife is ready.
    void throwRed();
    void throwBlue();
    bool redReady() const { return currentKnife && !currentKnife->isFire; }
    bool blueReady() const { return currentKnife_blue && !currentKnife_blue->isFire; }
    /// Leaves the match, from the exit button, at any moment.
    static void leave();
    /// Runs a stopwatch that is running on by this frame, and gives its time.
    float TimerRed();
    float TimerBlue();
    /// Asks for the stage end once all the knives are thrown.
    void ProceedingNextRoundCondition() {
        if (TotalKnifeThrowed == kThrowsAStage) checkWinningCondition = true;
    }
    static void GameOver() { GameManager_Knife::isGameOver = true; }

    void onCreate() override;
    void onStart() override;
    void onFrame() override;

private:
    Routine setupGame2();
    Routine GameStart();
    Routine GenerateKnife(Side side);
    Routine Ai_Throwing_Knives();
    Routine RelaseAllKnife();
    Routine WinningScreen();
    void handleTouches();
    static void celebrate(Label& score, const Ease& curve);
    /// Once the log has slid out of the way.
    void sayWhoTookTheLog(std::size_t taker);
    void hideWhoTookTheLog() const;
};

/// The count-down panel at the start of the match: three, two, one, and a whistle at 3 s.
struct TimerPieces {
    Ref<Object> panel;
    Ref<Label> Timer_Text;
    const vantorel::Sound* TimerBeep = nullptr;
    const vantorel::Sound* Whistle = nullptr;
};

class Timer_Knifehit : public With<TimerPieces> {
public:
    float timer = 3.5f;
    bool playaudio = true;

    static void ExitButton() { GamePlayManager::leave(); }

    void onStart() override;
    void onFrame() override;

private:
    Routine countDown(int counts);
    Ref<AudioSource> audioSource;
};

} // namespace vantorel::knifehit
