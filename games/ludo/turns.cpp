/*
 * Moves the match from seat to seat through signals and routines rather than a loop.
 * GamePlayInitializer wires up the managers, and StartTurn readies the die for the side on turn. A
 * roll comes back through DiceRolled, a choice through TokenSelected, and the end of the
 * animations through TokenAnimationsEnd, which starts the next turn; passTurn does so when nothing
 * is to be moved. currentToken, lastDiceNum and diceSixCount carry the state between these calls.
 */
#include "games/ludo/turns.h"

namespace vantorel::ludo {
namespace {

constexpr double kTurnPause = 0.7;
constexpr double kComputerPause = 0.7;
constexpr int kTooManySixes = 3;

} // namespace

void GamePlayInitializer::onStart() {
    const GameMaster& seating = *GameMaster::instance;
    auto& diceManager = object().get<DiceManager>();
    auto& tokenManager = object().get<TokenManager>();
    auto& turnManager = object().get<TurnManager>();
    auto& oppCtrl = object().get<OpponentController>();

    // The dice and the tokens are set up first, because TurnManager::Init reads the seats and
    // connects to each token.
    diceManager.Init(seating.SelectedTokens);
    oppCtrl.diceManager = diceManager;
    tokenManager.Init(object().get<WaypointManager>(), object().get<HomeBaseManager>(),
                      seating.SelectedTokens, seating.SelectedTokenPlayers);
    turnManager.Init(tokenManager, diceManager, oppCtrl, scene().get<BoardHighlighter>());
    turnManager.StartFirstTurn();
}

void TurnManager::Init(TokenManager& tokens, DiceManager& allDice, OpponentController& oppCtrl,
                       BoardHighlighter& boardHighlighter) {
    tokenManager = tokens;
    diceManager = allDice;
    opponentCtrl = oppCtrl;
    highlighter = boardHighlighter;
    selectedTypes = tokens.seats();
    oppCtrl.tokenManager = tokens;

    const auto play = std::bind_front(&TurnManager::TokenSelected, this);
    // A person's choice and the computer's both arrive at TokenSelected, so one path plays them.
    oppCtrl.onTokenSelected.connect(*this, play);
    for (const Ref<Token>& token : tokens.allTokens()) token->onTokenSelected.connect(*this, play);
    allDice.onDiceRolled.connect(*this, std::bind_front(&TurnManager::DiceRolled, this));
    tokens.onTokenAnimationsDone.connect(*this, [this] { TokenAnimationsEnd(); });
}

void TurnManager::StartFirstTurn() {
    currentToken = 0;
    // With no seats nothing starts, since GetCurrentTokenType would read past the end and NextTurn
    // would divide by zero.
    if (!selectedTypes.empty()) start(StartTurn());
}

TokenPlayer TurnManager::GetCurrentTokenPlayer() const {
    return tokenManager->GetTokensOfType(GetCurrentTokenType()).at(0)->Player;
}

Routine TurnManager::StartTurn() {
    if (behindResult()) co_return;
    co_await seconds(kTurnPause);
    // The match may have been decided during the pause.
    if (behindResult()) co_return;
    // A side that has taken its place has nothing left to roll for.
    for (int seat = 0; seat < kColourCount; ++seat) {
        // Steps over neighbours that have finished. With four seats, 1 and 2 done and the turn at
        // 1, two passes move it to 3 and the others do nothing. The fixed count also ends the loop
        // if all have finished.
        if (tokenManager->hasFinished(GetCurrentTokenType())) NextTurn();
    }
    const TokenType colour = GetCurrentTokenType();
    highlighter->HideBG();
    highlighter->ShowBG(colour);
    diceManager->ShowDice(colour);
    dice = diceManager->GetCurrentActiveDice();

    if (GetCurrentTokenPlayer() == TokenPlayer::Human) {
        dice->enableUserInteraction = true;
        dice->ShowArrow();
    } else {
        co_await seconds(kComputerPause);
        dice->enableUserInteraction = false;
        opponentCtrl->StartTurn(colour);
    }
}

// Behind the result nobody is on turn, not even the winner.
bool TurnManager::behindResult() const {
    if (tokenManager->decided()) highlighter->HideBG();
    return tokenManager->decided();
}

void TurnManager::DiceRolled(int diceNum, TokenType type) {
    dice->enableUserInteraction = false;
    // A third six in a row is void, and so is one that is too long for any of the side's tokens
    // because all are in its home column.
    if (diceNum == kSix &&
        (++diceSixCount >= kTooManySixes || tokenManager->inhome[type] >= kTokensPerColour)) {
        // For 6, 6, 6 the count goes 1, 2, 3, and passTurn then clears it. lastDiceNum keeps the
        // roll before, since a void six is not played.
        onSixThreeTimes.emit(type);
        return passTurn();
    }
    lastDiceNum = diceNum;
    const Tokens movable = tokenManager->GetMovableTokens(type, diceNum);
    if (movable.empty()) return passTurn();
    if (GetCurrentTokenPlayer() == TokenPlayer::Computer) return opponentCtrl->Play(diceNum);
    if (movable.size() == 1) return TokenSelected(movable.front().get());
    // The turn now waits until one of these tokens reports a choice through onTokenSelected.
    for (const Ref<Token>& token : movable) token->setSelectionMode(true);
}

void TurnManager::TokenSelected(Token* selectedToken) {
    if (!selectedToken) return passTurn();
    if (selectedToken->State() == TokenState::Locked) {
        if (lastDiceNum == kSix) selectedToken->Unlock();
    } else if (!selectedToken->MoveToken(lastDiceNum)) {
        logInfo("next turn");
        passTurn();
    }
}

void TurnManager::TokenAnimationsEnd() {
    // A six changes neither the seat nor diceSixCount here, so sixes in a row keep adding up.
    if (lastDiceNum != kSix) NextTurn();
    start(StartTurn());
}

void TurnManager::passTurn() {
    NextTurn();
    start(StartTurn());
}

void TurnManager::NextTurn() {
    diceSixCount = 0;
    // Wraps round to the first seat: with four seats, 3 is followed by 0.
    currentToken = (currentToken + 1) % static_cast<int>(selectedTypes.size());
    onNextTurn.emit(GetCurrentTokenType());
}

} // namespace vantorel::ludo
