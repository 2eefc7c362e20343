#pragma once

#include "games/trickycups/board.h"

namespace vantorel::trickycups {

struct ResultSettings {
    /// The time to answer, in seconds; full again every round, since each reloads the scene.
    float Timer = 5;
    Ref<Label> Timertext;
    Ref<Label> Player1Score;
    Ref<Label> Player2Score;
    Ref<Object> RedWin;
    Ref<Object> BlueWin;
    /// Plays its clip when it is enabled.
    Ref<AudioSource> TaskComleted;
    /// Where the cups leave to at the end of a round.
    Vec3 EndCoconotPoint{};
};

/// Takes the picks, runs the answer time, lifts the picked cups and scores. Then the next round
/// comes, or the match ends: the first to four right picks wins, and red wins a tie at four.
class FinalResult_TrickyCups : public With<ResultSettings> {
public:
    Ref<Board_TrickyCups> board;
    /// The slots last picked by red and blue.
    int buttonno = 0;
    int ButonNO2 = 0;
    /// The cups last picked; none until a player picks.
    Ref<Object> Player1Choice;
    Ref<Object> Player2Choice;
    bool TimerOn = false;
    bool showResult = false;

    /// A pick of a slot by player 1 or 2. A later pick replaces an earlier one.
    void CheckResult(int cupnumber, int playerid);
    void UpdateTimer(float currentTime);
    /// Lifts the picked cups, scores, and moves on.
    void ShowResultAndNextRound();

    void onStart() override;
    void onFrame() override;

private:
    /// Marks every button of a player but a right pick.
    Routine ResultofEndMark(int cupnumber, int id);
    Routine GameReset();
    Routine WaitForLoadGame(int player);

    const std::vector<Ref<Button>>& buttonsOf(int playerid) const;
    void showScores() const;
    void lift(Object& cup) const;
};

/// Lets the first round begin once the start countdown has ended.
class StartingCountDownTime_TrickyCups : public Component {
public:
    void onFrame() override;

private:
    Routine leave();
};

} // namespace vantorel::trickycups
