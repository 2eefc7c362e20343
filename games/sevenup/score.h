#pragma once

#include "engine/engine.h"

namespace vantorel::sevenup {

struct ScoreBoard {
    Ref<Label> Red_Score;
    Ref<Label> Blue_Score;
    /// "Round 2 of 6", facing each side.
    std::array<Ref<Label>, 2> roundTexts;
    /// The result of a win, in the winner's colour, and the draw.
    Ref<Label> WinningText;
    Ref<Shape> WinningCard;
    Ref<Object> winPanel;
    Ref<Object> drawPanel;
    /// Rises from a side's score when it changes.
    Template pointsPop;
    Ref<AudioSource> audioSource;
};

/// The points, the round, and the end of the match after the last round.
class Score_7up : public With<ScoreBoard> {
public:
    static constexpr double kResultSeconds = 2;

    int P1_Currentscore = 0;
    int P2_Currentscore = 0;
    /// The round being played; past the last once the last has been settled.
    int Current_Round = 1;

    void AddP1Score(int ScoreValue);
    void AddP2Score(int ScoreValue);
    void IncrementRounds() { ++Current_Round; }
    int P1score() const { return P1_Currentscore; }
    int P2score() const { return P2_Currentscore; }
    bool over() const { return ended_; }
    /// The exit's own part: the hub brings a new effects volume.
    static void Exit_Button();

    /// Marks the match as started a second on; nothing waits for that.
    Routine WaitOneSec();

    void onStart() override;
    void onFrame() override;

private:
    void addScore(int& points, Label& label, int change);
    void showRound();
    void endMatch();
    Routine LeaveAfterResult();

    bool ended_ = false;
};

} // namespace vantorel::sevenup
