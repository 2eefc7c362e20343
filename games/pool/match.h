#pragma once

#include "games/pool/ball.h"
#include "games/pool/effects.h"

namespace vantorel::pool {

/// The side that the computer plays. Blue breaks.
inline constexpr Side kComputer = Side::Red;
inline constexpr int kBallsInGroup = 7;

/// What has happened since the balls last lay still.
struct Shot {
    /// Both are raised when the shot is released.
    bool hitBallCalled = false;
    bool canFoul = false;
    /// The first ball that the cue ball touched was a legal one, or was not.
    bool safe = false;
    bool isFoul = false;
    /// A ball of the other side's group has dropped.
    bool isWrong = false;
    /// The cue ball has dropped.
    bool isWhite = false;
    /// That side has potted a ball of its own.
    bool redBallP = false;
    bool blueBallP = false;
    bool hasTriggeredHitEffect = false;

    bool& pottedOwn(Side side) { return side == Side::Red ? redBallP : blueBallP; }
    /// Whether it has already cost the shooter the turn.
    bool spoiled() const { return isFoul || isWrong || isWhite; }
};

struct MatchPieces {
    Ref<Pool_Snooker2D> snooker;
    Ref<Pool_Fader> selectionFx;
    /// The result of a red win, and of a blue one.
    Ref<Object> redPanel;
    Ref<Object> bluePanel;
    Ref<Object> countPanel;
    Ref<Label> countdownText;
    Ref<AudioSource> asFoul;
    Ref<AudioSource> asEnd;
    const Sound* clipF = nullptr;
    const Sound* clipE = nullptr;
    Ref<Label> redScoreText;
    Ref<Label> blueScoreText;
    /// The turn banners.
    Ref<Object> redImage;
    Ref<Object> blueImage;
    /// The ground while red waits for its turn, and while blue does.
    Colour red;
    Colour blue;
};

/// The referee. A side pots its seven balls and then the black; the black any sooner loses.
class Pool_GameManager : public With<MatchPieces> {
public:
    using Player = Side;

    static inline Ref<Pool_GameManager> Instance;

    Player currentPlayer = Player::Red;
    Shot shot;
    /// How many balls of each group are down, whoever potted them.
    int redScore = 0;
    int blueScore = 0;
    /// Either group is down; red's is; blue's is. They follow the scores once a frame.
    bool canPocketBlack = false;
    bool rPocketBl = false;
    bool bPocketBl = false;
    bool redWins = false;
    bool blueWins = false;
    /// The match is on: the count is over and the black is up.
    bool activeGame = false;
    /// A person may take the cue.
    bool activeTouch = false;

    bool aiMode = false;
    /// 0, 1 or 2.
    int difficulty = 0;
    /// In this turn the computer has begun to think, and has shot.
    bool aiHitOnce = false;
    bool aiHit = false;

    bool computersTurn() const { return aiMode && currentPlayer == kComputer; }
    /// Whether the shooter may touch that ball first.
    bool mayStrike(const Pool_Ball& ball) const;

    /// The cue ball has touched a ball that the shooter may not touch first.
    void Foul();
    /// A ball has entered a pocket.
    void Pocket(const Pool_Ball& ball);
    /// Every ball has stopped. The shooter stays on only after potting an own ball cleanly.
    void SwitchTurns();
    /// Leads to a scene that the application does not have, so no button is bound to it.
    static void Exit() { scene().load("Menu"); }

    void onCreate() override;
    void onStart() override { start(countIn()); }
    void onFrame() override;

private:
    Routine countIn();
    void giveTurn(Side side);
    bool onTheBlack() const { return currentPlayer == Side::Red ? rPocketBl : bPocketBl; }
    void WrongBall() { spoil(shot.isWrong); }
    void WhiteBall() { spoil(shot.isWhite); }
    void spoil(bool& reason);
    void EndGame(Side winner);
    void showScores();

    int previousRedScore = 0;
    int previousBlueScore = 0;
};

} // namespace vantorel::pool
