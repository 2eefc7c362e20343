#pragma once

#include "games/ludo/dice.h"
#include "games/ludo/token_manager.h"

namespace vantorel::ludo {

/// What a move is worth for each good thing about where it lands.
struct MoveScoreParameterWeights {
    int ToFinishPoint = 0;
    int ToSafeSquare = 0;
    int NoTokenBehind = 0;
    int BeatsOther = 0;

    int GetSum() const { return ToFinishPoint + ToSafeSquare + NoTokenBehind + BeatsOther; }
};

/// What it costs to leave a token within an opponent's reach.
struct StayRiskScoreParameterWeights {
    int AnyTokenBehind = 0;
};

/// Plays every seat of the computer's. A six always brings a token out while one is locked; any
/// other choice goes to the move with the best score.
class OpponentController : public Component {
public:
    /// An opponent this many squares behind a token can reach it.
    static constexpr int BACK_RADIUS = 6;
    static constexpr MoveScoreParameterWeights defMoveScoreParamWeights{
        .ToFinishPoint = 35, .ToSafeSquare = 25, .NoTokenBehind = 20, .BeatsOther = 20};
    static constexpr StayRiskScoreParameterWeights defStayRiskScoreParamWeights{.AnyTokenBehind =
                                                                                    25};

    Signal<Token*> onTokenSelected;
    Ref<DiceManager> diceManager;
    Ref<TokenManager> tokenManager;

    /// Rolls for that seat.
    void StartTurn(TokenType tokenType);
    /// Chooses a token for the roll. At least one must be able to move.
    void Play(int diceNum);

    /// The worth of moving `currToken`, less the risk to those of `others` that then stay.
    static int GetFinalScore(const Token& currToken, const Tokens& others, int diceNum);
    static int GetMoveScore(const MoveScoreParameterWeights& paramWeights, const Token& token,
                            int diceNum);
    static int GetStayRiskScore(const StayRiskScoreParameterWeights& paramWeights,
                                const Token& token);

private:
    Token& choose(int diceNum) const;

    TokenType currentTokenType = TokenType::Blue;
    bool isStarted = false;
};

} // namespace vantorel::ludo
