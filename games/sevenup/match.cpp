/*
 * Runs the rounds of a match against the clock. The faces are drawn before betting starts, so the
 * roll only plays out a total that `Sum` already holds. `onFrame` counts down to `rollDice`, which
 * starts two routines: one settles the bets, the other clears the table, draws again and restarts
 * the clock. The score board receives the points and the round number, and it is the board that
 * ends the match.
 */
#include "games/sevenup/match.h"

#include "games/sevenup/menus.h"
#include "games/sevenup/score.h"

namespace vantorel::sevenup {
namespace {

constexpr float kFirstBettingTime = 3;
constexpr float kLaterBettingTime = 5;
/// Bets close when less than this is left.
constexpr float kClosesBelow = 1;
constexpr float kLaterThinkingTime = 2;
// Counted from the roll. Tumble, landing gap and landing take 1.1 + 0.01 + 0.25 = 1.36 seconds, so
// the dice have landed before the bets are settled.
constexpr double kCompareAfter = 2;
// Also counted from the roll, so the marks stay up for 4 - 2 = 2 seconds. It must stay longer than
// `kCompareAfter`, since the next draw overwrites `Sum`.
constexpr double kNextRoundAfter = 4;
constexpr Vec2 kBetPunch{0.12f, 0.12f};
constexpr double kBetPunchSeconds = 0.25;

} // namespace

bool GameManager_7up::againstComputer() const { return GameFlow_7up::IsComputerModeOn; }

void GameManager_7up::onCreate() {
    if (!instance) instance = this;
    timerIsRunning = true;
    timeLeft = kFirstBettingTime;
}

void GameManager_7up::onStart() {
    // The scene builder adds the dice and the score board after this component, so they are looked
    // up here; `SumOfDices` needs both dice.
    Dice1Ref = Dice1->get<Dice>();
    Dice2Ref = Dice2->get<Dice>();
    score = scene().findTagged("Score")->get<Score_7up>();
    // A match taken up after its first round would give the computer less time to think.
    if (score->Current_Round > 1) WaitTimeAImode = kLaterThinkingTime;
    SumOfDices();
    SetButtonState(true);
    if (againstComputer()) start(ComputerBet());
}

void GameManager_7up::onFrame() {
    if (timerIsRunning && Timer_Counter::instance->GameStart) {
        runBettingTimer();
    } else {
        Timertext->text.clear();
    }
}

void GameManager_7up::runBettingTimer() {
    if (timeLeft >= kClosesBelow) {
        // Ticks when the rounded figure changes: going from 2.51 to 2.49 turns 3 into 2.
        const auto shown = std::nearbyint(timeLeft);
        timeLeft -= clock().delta();
        const auto showing = std::nearbyint(timeLeft);
        Timertext->text = fmt::format("{:.0f}", showing);
        if (showing != shown && tickSound) audioSource->playOnce(*tickSound);
    }
    // Tested again after the subtraction, so the roll starts in the very frame that crosses the
    // limit.
    if (timeLeft < kClosesBelow) rollDice();
}

void GameManager_7up::rollDice() {
    Timertext->text.clear();
    timerIsRunning = false;
    audioSource->playOnce(*rollSound);
    Dice2Ref->PlayAnimation(Dice2Ref->finalSide);
    Dice1Ref->PlayAnimation(Dice1Ref->finalSide);
    SetButtonState(false);
    // Keeps `rolled()` true until `NextRound` refills the clock.
    timeLeft = 0;
    start(CompareAfterRoll());
    start(NextRound());
}

Routine GameManager_7up::CompareAfterRoll() {
    co_await seconds(kCompareAfter);
    CompareBetsPlayer1();
    CompareBetsPlayer2();
}

Routine GameManager_7up::NextRound() {
    co_await seconds(kNextRoundAfter);
    ResetButtonImages();
    if (againstComputer()) start(ComputerBet());
    Dice1->setActive(true);
    Dice2->setActive(true);
    // After the sixth round this makes 7, which `Score_7up::onFrame` takes as the end of the
    // match.
    score->Current_Round += 1;
    timeLeft = kLaterBettingTime;
    Timertext->object().setActive(true);
    timerIsRunning = true;
    SetButtonState(true);
    SumOfDices();
}

// The computer bets at random, late in the round, and then keeps its hands off its buttons.
Routine GameManager_7up::ComputerBet() {
    co_await seconds(WaitTimeAImode);
    for (int option = 0; option < kOptions; ++option)
        buttonOf(Side::Blue, option).interactable = false;
    switch (random().below(kOptions)) {
    case 0: Player2Input7(); break;
    case 1: Player2InputUP(); break;
    default: Player2InputDown(); break;
    }
}

void GameManager_7up::placeBet(Side side, int option) {
    (side == Side::Red ? Choice : Choice2) = kBets[static_cast<std::size_t>(option)];
    const BetPictures& selected =
        side == Side::Red ? SelectedAnswerSprite : SelectedBlueAnswerSprite;
    for (int each = 0; each < kOptions; ++each) {
        buttonOf(side, each).object().get<Sprite>().picture =
            (each == option ? selected : defaultAnswerSprite)[static_cast<std::size_t>(each)];
    }
    Object& chosen = buttonOf(side, option).object();
    punchScale(chosen, kBetPunch, kBetPunchSeconds);
    if (betSound) audioSource->playOnce(*betSound);
}

int GameManager_7up::SumOfDices() {
    Sum = Dice1Ref->GeneratingNumbers() + Dice2Ref->GeneratingNumbers();
    return Sum;
}

void GameManager_7up::SetButtonState(bool state) {
    for (const Side side : {Side::Red, Side::Blue}) {
        const bool person = side == Side::Red || !againstComputer();
        for (int option = 0; option < kOptions; ++option)
            buttonOf(side, option).interactable = state && person;
    }
}

void GameManager_7up::ResetButtonImages() {
    for (const Side side : {Side::Red, Side::Blue}) {
        for (int option = 0; option < kOptions; ++option) {
            Object& button = buttonOf(side, option).object();
            button.childAt(0).setActive(false);
            button.get<Sprite>().picture = defaultAnswerSprite[static_cast<std::size_t>(option)];
        }
    }
    Dice1->setActive(false);
    Dice2->setActive(false);
}

void GameManager_7up::compareBets(Side side) {
    const int winner = winningOption(Sum);
    const bool won = betOf(side) == kBets[static_cast<std::size_t>(winner)];
    // On a sum of 9, a side that bet up gets marks on seven and down; a side that missed or did
    // not bet gets all three.
    for (int option = 0; option < kOptions; ++option) {
        if (!won || option != winner) buttonOf(side, option).object().childAt(0).setActive(true);
    }
    const int points = side == Side::Red ? score->P1score() : score->P2score();
    // The change once the floor at zero is applied: a miss at 0 points gives 0, at 3 points -1.
    const int change = afterBet(points, Sum, betOf(side)) - points;
    if (side == Side::Red) {
        score->AddP1Score(change);
    } else {
        score->AddP2Score(change);
    }
}

} // namespace vantorel::sevenup
