#pragma once

#include "games/beachball/menus.h"

namespace vantorel::BeachBallGame {

class BeachBall;

enum class GAMESTATE {
    /// Waiting before play: at the start, and after a point.
    COUNTING = 0,
    GAME = 1,
    /// A goal has been scored, and the ball is on its way back to the centre.
    RESET = 2,
    GAMEOVER = 3
};

/// Points that win, with a lead that must come with them.
inline constexpr int kRoundsToWin = 3;
inline constexpr int kScoreDifferenceToWin = 2;

/// The side that has won at this score, if either has.
std::optional<Side> winnerOf(int redScore, int blueScore);

struct MatchPieces {
    Ref<Label> redScoreText;
    Ref<Label> blueScoreText;
    Ref<Object> redWinPanel;
    Ref<Object> blueWinPanel;
    /// Shown in the pause between points. Its labels say which round comes.
    Ref<Object> roundNoScript;
    std::vector<Ref<Label>> roundNoTexts;
    /// The start countdown's canvas, shown so that its "go" falls on the start of play.
    Ref<Object> countdown;
};

/// The match: its state, the score, and the pauses between points.
class GameManagerBeachBall : public With<MatchPieces, Singleton<GameManagerBeachBall>> {
public:
    static constexpr int roundsToWin = kRoundsToWin;
    static constexpr int scoreDifferenceToWin = kScoreDifferenceToWin;

    GAMESTATE gameState = GAMESTATE::COUNTING;
    int redScore = 0;
    int blueScore = 0;
    /// The computer's level, taken from the menu when play begins.
    GameMode mode = GameMode::MEDIUM;

    void onStart() override;

    void StartGame();
    /// A goal for that side; the goals give 1.
    void SetScoreRedPlayer(int score) { addScore(Side::Red, score); }
    void SetScoreBluePlayer(int score) { addScore(Side::Blue, score); }
    /// Shrinks the ball away, brings it back at the centre and resumes play after a pause. A later
    /// goal cancels what is left of it; after the winning goal the ball does not come back.
    void returnToCentre(BeachBall& ball);

    /// Leaves for the hub, with an advertisement, and forgets the menu's choice.
    static void ExitHome();

private:
    void addScore(Side side, int score);
    void CheckForWinner();
    Routine bringBallBack(Ref<BeachBall> ball);

    Task resume_;
};

} // namespace vantorel::BeachBallGame
