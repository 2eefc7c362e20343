#pragma once

#include "games/sevenup/dice.h"
#include "games/sevenup/rules.h"
#include "shell/shell.h"

namespace vantorel::sevenup {

class Score_7up;

/// One picture for each bet, in the order of `kBets`.
using BetPictures = std::array<std::string, kOptions>;

struct Table {
    /// The seconds left to bet, while bets are open.
    Ref<Label> Timertext;
    Ref<Object> Dice1;
    Ref<Object> Dice2;
    /// Red's seven, up and down, then blue's. The first child of each marks a bet that lost.
    std::array<Ref<Button>, 2 * kOptions> PlayerButtons;
    BetPictures defaultAnswerSprite;
    BetPictures SelectedAnswerSprite;
    BetPictures SelectedBlueAnswerSprite;
    /// How long the computer thinks before it bets.
    float WaitTimeAImode = 4;
    /// Plays the roll.
    Ref<AudioSource> audioSource;
    const Sound* rollSound = nullptr;
    const Sound* betSound = nullptr;
    const Sound* tickSound = nullptr;
};

/// The rounds: both sides bet while the clock runs, then the dice roll and the bets are settled.
class GameManager_7up : public With<Table> {
public:
    static inline Ref<GameManager_7up> instance;

    bool timerIsRunning = false;
    /// Bets are open while it is 1 or more.
    float timeLeft = 3;
    /// Red's and blue's bets. A bet stands until its side bets again, from round to round too.
    std::string Choice;
    std::string Choice2;
    /// Of the dice that will be rolled next.
    int Sum = 0;
    Ref<Dice> Dice1Ref;
    Ref<Dice> Dice2Ref;
    Ref<Score_7up> score;
    bool gamesStarted = false;

    void Player1Input7() { placeBet(Side::Red, 0); }
    void Player1InputUP() { placeBet(Side::Red, 1); }
    void Player1InputDown() { placeBet(Side::Red, 2); }
    void Player2Input7() { placeBet(Side::Blue, 0); }
    void Player2InputUP() { placeBet(Side::Blue, 1); }
    void Player2InputDown() { placeBet(Side::Blue, 2); }
    /// Bets `kBets[option]` for a side, and shows it on that side's buttons.
    void placeBet(Side side, int option);

    /// Draws both dice's faces, and returns their total.
    int SumOfDices();
    /// Lets the people bet, or stops them. The computer's buttons never take a touch.
    void SetButtonState(bool state);
    /// No marks and no selections; the dice are put away.
    void ResetButtonImages();
    void CompareBetsPlayer1() { compareBets(Side::Red); }
    void CompareBetsPlayer2() { compareBets(Side::Blue); }

    const std::string& betOf(Side side) const { return side == Side::Red ? Choice : Choice2; }
    Button& buttonOf(Side side, int option) const {
        return *PlayerButtons[static_cast<std::size_t>(firstButtonOf(side) + option)];
    }
    bool againstComputer() const;
    /// The dice have been rolled and the round is being settled.
    bool rolled() const { return timeLeft < 1; }

    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    /// The clock goes blank when the rounds stop.
    void onDisable() override {
        if (Timertext) Timertext->text.clear();
    }

private:
    static constexpr int firstButtonOf(Side side) { return side == Side::Red ? 0 : kOptions; }

    void runBettingTimer();
    void rollDice();
    void compareBets(Side side);
    Routine CompareAfterRoll();
    Routine NextRound();
    Routine ComputerBet();
};

} // namespace vantorel::sevenup
