/*
 * Rolls for the computer's seats and picks the token to move. StartTurn arms a flag and starts the
 * active die's roll, and Play, given the number, disarms it and emits the token that choose
 * settles on. A six with a token still locked decides at once; otherwise each movable token is
 * scored by where it would land, less the risk to the movable tokens left behind.
 */
#include "games/ludo/computer.h"

namespace vantorel::ludo {
namespace {

bool holdsOpponent(const Square* square, const Token& token) {
    return square && !square->opponentsOf(token.type).empty();
}

/// Whether an opponent could reach that point of the token's path with one roll.
bool isThreatened(const Token& token, int index) {
    // Probes six indices counting down from the given one, so index 10 asks about 10 to 5.
    for (int back = 0; back < OpponentController::BACK_RADIUS; ++back) {
        if (holdsOpponent(token.GetPreviousSquareFrom(index - back), token)) return true;
    }
    return false;
}

bool IsToFinishPoint(const Token& token, int diceNum) {
    const Square* landing = token.GetNextSquare(diceNum);
    return landing && landing->object().tag == kFinishTag;
}

bool IsToSafeSquare(const Token& token, int diceNum) {
    const Square* landing = token.GetNextSquare(diceNum);
    return landing && landing->isSafe;
}

bool IsNoTokenBehind(const Token& token, int diceNum) {
    return !isThreatened(token, token.CurrentWaypointIndex() + diceNum);
}

bool IsBeatsOther(const Token& token, int diceNum) {
    // A safe landing earns ToSafeSquare and never BeatsOther, even with an opponent on it.
    return !IsToSafeSquare(token, diceNum) && holdsOpponent(token.GetNextSquare(diceNum), token);
}

bool IsInSafeSquare(const Token& token) {
    // A token that is on no square counts as safe, so staying costs it nothing.
    return !token.CurrentSquare() || token.CurrentSquare()->isSafe;
}

bool IsInBeatRange(const Token& token) {
    return token.CurrentSquare() && isThreatened(token, token.CurrentWaypointIndex());
}

} // namespace

void OpponentController::StartTurn(TokenType tokenType) {
    isStarted = true;
    currentTokenType = tokenType;
    start(diceManager->GetCurrentActiveDice().RollDice());
}

void OpponentController::Play(int diceNum) {
    // The flag is cleared before the signal goes out, so a roll without its own StartTurn, or a
    // second one, selects nothing.
    if (std::exchange(isStarted, false)) onTokenSelected.emit(&choose(diceNum));
}

Token& OpponentController::choose(int diceNum) const {
    const Tokens locked = tokenManager->GetLockedTokens(currentTokenType);
    if (diceNum == kSix && !locked.empty()) return *locked.front();

    const Tokens movable = tokenManager->GetMovableTokens(currentTokenType, diceNum);
    Ref<Token> choice;
    // The weights add up to 100, so the search starts at -100. With three others at risk a score
    // falls no lower than -75, so the first token always becomes the choice.
    int best = -defMoveScoreParamWeights.GetSum();
    for (const Ref<Token>& token : movable) {
        const int score = GetFinalScore(*token, movable, diceNum);
        // On a tie the earlier token stays chosen.
        if (score <= best) continue;
        best = score;
        choice = token;
    }
    return *choice;
}

int OpponentController::GetFinalScore(const Token& currToken, const Tokens& others, int diceNum) {
    int score = GetMoveScore(defMoveScoreParamWeights, currToken, diceNum);
    for (const Ref<Token>& other : others) {
        // A move worth 25 + 20 = 45 that leaves one other token at risk scores 45 - 25 = 20.
        if (other != &currToken) score -= GetStayRiskScore(defStayRiskScoreParamWeights, *other);
    }
    return score;
}

int OpponentController::GetMoveScore(const MoveScoreParameterWeights& paramWeights,
                                     const Token& token, int diceNum) {
    return paramWeights.ToFinishPoint * IsToFinishPoint(token, diceNum) +
           paramWeights.ToSafeSquare * IsToSafeSquare(token, diceNum) +
           paramWeights.NoTokenBehind * IsNoTokenBehind(token, diceNum) +
           paramWeights.BeatsOther * IsBeatsOther(token, diceNum);
}

int OpponentController::GetStayRiskScore(const StayRiskScoreParameterWeights& paramWeights,
                                         const Token& token) {
    return IsInSafeSquare(token) ? 0 : paramWeights.AnyTokenBehind * IsInBeatRange(token);
}

} // namespace vantorel::ludo
