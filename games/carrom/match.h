#pragma once

#include "games/carrom/striker.h"

namespace vantorel::CarromGameAI {

/// Stored once anybody has touched the board.
inline constexpr const char* kTutorialKey = "TotorialDone";

struct MatchPieces {
    /// Black's striker.
    Ref<StrikerControl_CaromGame> botstiker;
    Ref<Label> whitescoreTxt;
    Ref<Label> blackscoreTxt;
    Template WhitePice;
    Template BlackPice;
    Template RedPice;
    /// The parent of the queen.
    Ref<Object> Board;
    /// A colour's coins as its latest went down, that one included: 1 means that it was the last.
    int whitePiceRemiang = 0;
    int BlackPiceReming = 0;
    /// Announces white's win.
    Ref<Object> blueWin;
    /// Announces black's win.
    Ref<Object> RedWin;
    Ref<Object> BlackParent;
    Ref<Object> WhiteParent;
    Ref<AudioSource> TaskCompletdAudio;
};

/// Keeps the scores and the queen's fate, and ends the match when a colour has no coins left.
class Game_Manager_CaromGamenormal : public With<MatchPieces> {
public:
    static constexpr int kCoinPoints = 10;
    static constexpr int kCoverPoints = 25;

    static inline Ref<Game_Manager_CaromGamenormal> instance;

    /// A coin of this colour has gone down.
    Signal<Tag> setScore;
    int whiteScore = 0;
    int blackScore = 0;
    /// The queen is down and waits for her cover.
    bool RedDroped = false;
    /// The queen has been covered.
    bool RedisTakenDown = false;
    bool gameOver = false;
    /// Black (`Bluewin`) or white (`redwin`) has lost by sinking a last coin before the cover.
    bool Bluewin = false;
    bool redwin = false;
    bool TotorialDone = false;
    /// Who shot last, and so answers for all that goes down, even once a foul has passed the turn.
    Ref<StrikerControl_CaromGame> shooter;

    void SetScore(Tag scoreby);
    /// Counts a colour as one of its coins goes down. If that is its last and the queen is not
    /// covered, the shooter forfeits.
    void countCoins(Side colour);
    /// The queen's points go to the colour of the coin that follows her, whoever shot it.
    void coverQueen(Side colour);
    void returnQueen();
    /// A side that has points pays for a foul with a coin, which goes back on the board.
    void penalise(Side side);

    /// Shows the result and leaves for the hub, once.
    void WaitForMenuLoad();
    static void Exit_Buttons() { ReturnToHub(); }

    void onCreate() override;
    void onStart() override;
    void onFrame() override;

private:
    /// What is kept for each colour.
    struct Account {
        int& score;
        Label& label;
        int& remaining;
        bool& forfeited;
        Object& parent;
        const Template& coin;
    };

    Account accountOf(Side side);
    void addPoints(Side side, int points);
    Routine endMatch();
    /// Empty if nobody has won.
    Ref<Object> winnersPanel() const;
};

inline Game_Manager_CaromGamenormal& match() { return *Game_Manager_CaromGamenormal::instance; }

struct FirstTurn {
    Ref<Object> Striker;
    Ref<Object> Moveslider;
    Ref<Object> Timer;
};

/// Begins the first turn when the countdown ends.
class GameStartTime_CaromGame : public With<FirstTurn> {
public:
    void onFrame() override;

private:
    bool gameStarted = false;
};

} // namespace vantorel::CarromGameAI
