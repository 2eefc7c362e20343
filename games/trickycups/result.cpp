/*
 * Keeps each player's latest pick, counts down the answer time and then reveals and scores the
 * round once. Picks are stored both as a slot, to find the button, and as a cup, to compare with
 * the one that hides the coin. After the reveal a coroutine either changes the match for a harder
 * round and loads the next scene, or shows the winner and leaves through the board. The board, on
 * the same object, supplies cups and buttons, while scores and difficulty live in holder() and so
 * survive the load. The countdown component at the end opens the first round by setting
 * GameStarted.
 */
#include "games/trickycups/result.h"

#include "games/trickycups/match.h"
#include "games/trickycups/sounds.h"

namespace vantorel::trickycups {
namespace {

/// A picked cup is lifted this far up and to the right at the reveal, clear of the coin.
constexpr Vec2 kRevealLift{1, 1};
constexpr Vec2 kRevealSwell{0.5f, 0.5f};
constexpr double kRevealSeconds = 1;
constexpr double kMarkDelay = 0.01;
constexpr double kPauseAfterReveal = 2;
constexpr double kLeaveSeconds = 2;
constexpr double kPauseBeforeResult = 2;
constexpr double kResultPause = 2;
constexpr double kGateLinger = 0.5;
/// Every round is faster.
constexpr float kSpeedStep = 2;
constexpr float kIntervalStep = 0.2f;
/// Rounds after which the row grows by a cup.
constexpr int kLastGrowingRound = 5;

const Colour kUnpicked = kCream;

} // namespace

void FinalResult_TrickyCups::onStart() {
    board = object().get<Board_TrickyCups>();
    showScores();
    ++holder().Rounds;
}

void FinalResult_TrickyCups::showScores() const {
    Player1Score->text = std::to_string(holder().player1score);
    Player2Score->text = std::to_string(holder().player2score);
}

const std::vector<Ref<Button>>& FinalResult_TrickyCups::buttonsOf(int playerid) const {
    return playerid == 1 ? board->player1 : board->player2;
}

// Against the computer the picks are shown; two people cannot see each other's.
void FinalResult_TrickyCups::CheckResult(int cupnumber, int playerid) {
    const bool shown = holder().isVsBOT;
    if (playerid == 2) {
        // The computer picks once a round, so blue's row has no earlier pick to repaint, unlike
        // red's below.
        if (shown) board->player2.at(cupnumber)->object().get<Shape>().colour = kBlue;
        Player2Choice = board->coconuts.at(cupnumber);
        ButonNO2 = cupnumber;
    } else {
        if (shown) {
            for (const Ref<Button>& button : board->player1)
                button->object().get<Shape>().colour = kUnpicked;
            board->player1.at(cupnumber)->object().get<Shape>().colour = kRed;
        }
        buttonno = cupnumber;
        Player1Choice = board->coconuts.at(cupnumber);
    }
}

void FinalResult_TrickyCups::onFrame() {
    if (TimerOn) {
        if (Timer > 0) {
            Timer -= static_cast<float>(clock().delta());
            UpdateTimer(Timer);
        } else {
            Timer = 0;
            TimerOn = false;
            logInfo("time 0");
            // Picked up further down in this same frame. The buttons go off in between, so the
            // players' clicks can no longer change a pick.
            showResult = true;
            Timertext->object().setActive(false);
            for (const Ref<Button>& button : board->spawnbuttonList) {
                button->interactable = false;
                logInfo("falsing");
            }
        }
    }
    if (showResult) ShowResultAndNextRound();
}

// Shows whole seconds rounded up: 5, 4, 3, 2, 1.
void FinalResult_TrickyCups::UpdateTimer(float currentTime) {
    Timertext->object().setActive(true);
    // 4.98 left gives 5.98 and shows 5, and 0.01 left shows 1. The last step can fall just below
    // zero, which gives 0 and hides the label. The remainder limits this to times below 59
    // seconds, as 59 + 1 wraps to 0.
    const int left = static_cast<int>(std::fmod(currentTime + 1, 60.0f));
    Timertext->text = std::to_string(left);
    if (left <= 0) Timertext->object().setActive(false);
}

void FinalResult_TrickyCups::lift(Object& cup) const {
    moveTo(cup, cup.position() + kRevealLift, kRevealSeconds);
    scaleTo(cup, cup.scale() + kRevealSwell, kRevealSeconds);
}

void FinalResult_TrickyCups::ShowResultAndNextRound() {
    showScores();
    // Taken off its cup with its world position kept, or it would rise with the cup instead of
    // being uncovered.
    board->coin->setParent(&object(), Keep::World);
    const Ref<Object>& coinCup = board->correctAnswer;
    if (Player1Choice) {
        logInfo("If Player 1 not Null");
        lift(*Player1Choice);
        logInfo("{}", buttonno);
        start(ResultofEndMark(buttonno, 1));
        logInfo("{}", Player1Choice->name);
        if (Player1Choice == coinCup) ++holder().player1score;
    }
    if (Player2Choice) {
        logInfo("If Player 2 not Null");
        lift(*Player2Choice);
        start(ResultofEndMark(ButonNO2, 2));
        if (Player2Choice == coinCup) ++holder().player2score;
    }
    // A missing pick also differs from the coin's cup, so the coin is uncovered even when nobody
    // has answered.
    if (Player1Choice != coinCup && Player2Choice != coinCup) {
        logInfo("If Player 1 Player 2 give wrong ans");
        lift(*coinCup);
    }
    object().get<AudioSource>().playOnce(kRevealSound);
    // onFrame tests this every frame; left set, it would score the same round again and again.
    showResult = false;

    // Equality is enough, since a score grows by at most one a round and the match ends at the
    // winning score.
    if (holder().player1score == kWinningScore) {
        start(WaitForLoadGame(1));
    } else if (holder().player2score == kWinningScore) {
        start(WaitForLoadGame(2));
    } else {
        start(GameReset());
    }
}

Routine FinalResult_TrickyCups::ResultofEndMark(int cupnumber, int id) {
    co_await seconds(kMarkDelay);
    const std::vector<Ref<Button>>& buttons = buttonsOf(id);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        Object& button = buttons[i]->object();
        // Between two people this is the first time that the pick gets its colour.
        if (static_cast<int>(i) == cupnumber) button.get<Shape>().colour = id == 1 ? kRed : kBlue;
        button.childAt(0).setActive(true);
    }
    const Ref<Object>& pick = id == 1 ? Player1Choice : Player2Choice;
    // All the marks are on by now, so a right pick only has its own taken off again. A player
    // without a pick never gets here, so the slot is a real one.
    if (pick == board->correctAnswer) {
        buttons.at(cupnumber)->object().childAt(0).setActive(false);
        object().get<AudioSource>().playOnce(kRightSound);
    }
}

Routine FinalResult_TrickyCups::GameReset() {
    co_await seconds(kPauseAfterReveal);
    destroy(*board->coin);
    for (const Ref<Object>& cup : board->coconuts) moveTo(*cup, EndCoconotPoint, kLeaveSeconds);
    for (const Ref<Button>& button : board->spawnbuttonList)
        button->object().get<AnswerButton>().MovingAnimation();
    // The load waits until the cups have left, as both take kLeaveSeconds.
    co_await seconds(kLeaveSeconds);

    Gamemanager1_TrickyCups& match = holder();
    if (match.isVsBOT) match.botAnswer = true;
    // Cups read their speed as they start, so this takes effect in the next round: 10, then 12,
    // then 14.
    match.shuffleSpeed += kSpeedStep;
    match.shuffleTimeInterval -= kIntervalStep;
    // True at the end of rounds 2 and 4: three cups in rounds 1 and 2, four in 3 and 4, and five
    // from then on. Half a slot to the left each time keeps the row centred: -1, -1.5, -2.
    if (match.Rounds <= kLastGrowingRound && match.Rounds % 2 == 0) {
        logInfo("Increasing Coconuts");
        ++match.NumberofCoconuts;
        match.startingPosition -= 0.5f;
    }
    scene().load(kRoundScene);
}

Routine FinalResult_TrickyCups::WaitForLoadGame(int player) {
    co_await seconds(kPauseBeforeResult);
    (player == 1 ? RedWin : BlueWin)->setActive(true);
    TaskComleted->setEnabled(true);
    co_await seconds(kResultPause);
    board->Exit();
}

void StartingCountDownTime_TrickyCups::onFrame() {
    // The board's first round waits for this flag. Testing it here as well keeps leave() from
    // being started again while the object lingers.
    if (Timer_Counter::instance->GameStart && !holder().GameStarted) {
        holder().GameStarted = true;
        start(leave());
    }
}

Routine StartingCountDownTime_TrickyCups::leave() {
    co_await seconds(kGateLinger);
    destroy(object());
}

} // namespace vantorel::trickycups
