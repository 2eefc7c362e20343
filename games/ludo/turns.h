#pragma once

#include "games/ludo/computer.h"
#include "games/ludo/decor.h"
#include "games/ludo/exits.h"

namespace vantorel::ludo {

/// Runs each turn: a pause, the roll, the choice of a token, and its move.
///
/// A move ends the turn unless the die showed six. Each token that it captures or brings to the
/// finish moves the turn on one seat more: with two sides that is a bonus roll, and with more it
/// skips a side.
class TurnManager : public Component {
public:
    Signal<TokenType> onNextTurn;
    /// This side's six does not count.
    Signal<TokenType> onSixThreeTimes;
    /// The seat to move.
    int currentToken = 0;
    /// The last result that was played.
    int lastDiceNum = 0;

    void Init(TokenManager& tokens, DiceManager& allDice, OpponentController& oppCtrl,
              BoardHighlighter& boardHighlighter);
    void StartFirstTurn();
    /// Moves the turn on one seat, and starts nothing.
    void NextTurn();
    /// With no token, the turn passes.
    void TokenSelected(Token* selectedToken);

    TokenType GetCurrentTokenType() const { return selectedTypes.at(currentToken); }
    TokenPlayer GetCurrentTokenPlayer() const;

    static void gotohome() { ExitGameWindow::BackButton(); }

private:
    Routine StartTurn();
    bool behindResult() const;
    void DiceRolled(int diceNum, TokenType type);
    void TokenAnimationsEnd();
    void passTurn();

    Ref<TokenManager> tokenManager;
    Ref<Dice_Ludo> dice;
    Ref<DiceManager> diceManager;
    Ref<OpponentController> opponentCtrl;
    Ref<BoardHighlighter> highlighter;
    std::vector<TokenType> selectedTypes;
    /// Sixes in a row of the side to move.
    int diceSixCount = 0;
};

/// Sets the match up from the menu's seating. Add it after the managers that read the board.
class GamePlayInitializer : public Component {
public:
    void onStart() override;
};

} // namespace vantorel::ludo
