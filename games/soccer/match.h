#pragma once

#include "games/soccer/field.h"
#include "games/soccer/menus.h"

namespace vantorel::soccer {

struct MatchPieces {
    Ref<Camera> cam;
    /// The ground round the field while red is on turn, and while blue is.
    Colour redPlayer = groundOf(Side::Red);
    Colour bluePlayer = groundOf(Side::Blue);
    kit::TurnBanners turnBanners;
    /// The banner that crosses the field at a goal.
    Template goalPlane;
    const Sound* startWistle = nullptr;
    const Sound* finishWistle = nullptr;
    std::vector<const Sound*> goalHappenedSfx;
    std::vector<const Sound*> crowdChants;
    /// For the final whistle.
    Ref<AudioSource> audioFor;
    Ref<AudioSource> AudioGoalHappend;
    Ref<Object> RedWin_Panel;
    Ref<Object> BlueWin_Panel;
    /// Red's score, and blue's.
    Ref<Label> playerGoalsText;
    Ref<Label> opponentGoalsText;
};

/// The referee: hands out the turns and counts the goals. The first side to two wins.
class GlobalGameManager : public With<MatchPieces> {
public:
    static inline const Tag kTag{"GameController"};
    /// The longest pull that still adds power to a flick.
    static constexpr float maxDistance = 3;
    static constexpr double timeStepToAdvanceRound = 1;
    static constexpr int goalLimit = 3;

    static inline int gameMode = kAgainstComputer;
    /// Whose turn is handed out next: 1 is red's and 2 is blue's.
    static inline int round = 1;
    /// Red is on turn; blue is.
    static inline bool playersTurn = false;
    static inline bool opponentsTurn = false;
    /// From a goal until the next kick-off.
    static inline bool goalHappened = false;
    static inline bool gameIsFinished = false;

    /// One more than the goals so far.
    int CurrentGameRound = 1;
    /// Red's goals, and blue's.
    int playerGoals = 0;
    int opponentGoals = 0;

    static bool onTurn(Side side) { return side == Side::Red ? playersTurn : opponentsTurn; }
    static bool ballInPlay() { return !goalHappened && !gameIsFinished; }

    /// Passes the turn 1.5 s after a shot, whatever is still moving.
    Routine managePostShoot(Side shooter);
    /// From a goal to the kick-off by the side that conceded it.
    Routine managePostGoal(Side scorer);
    /// Gives the turn to the side that `round` names.
    void roundTurnManager();
    /// Gives the turn to the side after that of round `id`.
    void setNewRound(int id);
    void playSfx(const Sound& clip);
    void playSfx(const Sound& clip, float vol);

    void onCreate() override;
    void onStart() override;
    void onFrame() override;

private:
    void countGoal(Side scorer);
    Routine showGoalBanner();
    Routine lineUp(int formationIndex);
    void manageGameStatus();
    void finish();
    Routine manageGameFinishState();
    Routine playCrowdChants();

    Ref<Object> playerAIController;
    Ref<Object> opponentAIController;
    Ref<Object> ball;
};

} // namespace vantorel::soccer
