/*
 * Seats the colours, answers which tokens may move, and turns finished colours into a result.
 * `Init` creates the tokens and listens to them; their state changes come back as one signal when
 * the whole board is at rest. `select_winner` leads either to a winner's panel or to the ranking
 * table, and both end in `announce`, which silences the sides and returns to the start after a
 * pause.
 */
#include "games/ludo/token_manager.h"

#include "games/ludo/dice.h"
#include "games/ludo/exits.h"

namespace vantorel::ludo {
namespace {

using enum TokenState;

constexpr double kResultPause = 2;

template <class Test>
Tokens those(Tokens tokens, Test test) {
    // Works on the copy passed by value, so the manager's own lists keep all their tokens.
    std::erase_if(tokens, [&](const Ref<Token>& token) { return !test(*token); });
    return tokens;
}

} // namespace

void TokenManager::Init(const WaypointManager& waypoints, const HomeBaseManager& hbManager,
                        const std::vector<TokenType>& selected,
                        const std::vector<TokenPlayer>& playerTypes) {
    // Leaves before anything is created, so a refused seating has no seats either.
    if (std::ssize(selected) > kColourCount || selected.size() != playerTypes.size()) return;
    waypointManager = waypoints;
    homeBaseManager = hbManager;
    for (std::size_t seat = 0; seat < selected.size(); ++seat) {
        CreateTokens(selected[seat], playerTypes[seat]);
    }
    // Only tokens made by this point are listened to; CreateTokens by itself connects nothing.
    for (const Ref<Token>& token : tokenComps) {
        token->onStateChanged.connect(
            *this, [this](TokenState, TokenState newState) { TokenStateChanged(newState); });
        token->onTokenSelected.connect(*this, [this](Token* chosen) { TokenSelected(*chosen); });
    }
}

void TokenManager::CreateTokens(TokenType tokenType, TokenPlayer playerType) {
    seats_.push_back(tokenType);
    for (const Ref<Object>& home : homeBaseManager->homeBase[tokenType]) {
        auto& token = scene().spawn(templates[tokenType], {.at = home->position()}).get<Token>();
        token.SetupWaypoints(waypointManager->paths[tokenType], *home);
        token.Player = playerType;
        tokens[tokenType].emplace_back(token);
        tokenComps.emplace_back(token);
    }
}

Tokens TokenManager::GetLockedTokens(TokenType type) const {
    return those(tokens[type], [](const Token& token) { return token.State() == Locked; });
}

Tokens TokenManager::GetUnlockedTokens(TokenType type) const {
    return those(tokens[type], [](const Token& token) {
        return token.State() != Locked && token.State() != Finish;
    });
}

// A locked token needs a six; any other needs room for the exact count. With a six, a token on 50
// can finish at 56, but one on 51 cannot move.
Tokens TokenManager::GetMovableTokens(TokenType type, int diceNum) const {
    return those(tokens[type], [diceNum](const Token& token) {
        if (token.State() != Locked) return token.State() != Finish && token.IsValidMove(diceNum);
        if (diceNum == kSix) logInfo("unlocking token");
        return diceNum == kSix;
    });
}

void TokenManager::SetSelectionModeEnable(TokenType type, bool enable) const {
    for (const Ref<Token>& token : tokens[type]) token->setSelectionMode(enable);
}

bool TokenManager::AnyAnimatingToken() const {
    return std::ranges::any_of(tokenComps, &Token::IsAnimating);
}

void TokenManager::TokenStateChanged(TokenState newState) const {
    const bool cameToRest = newState == Locked || newState == Idle || newState == Finish;
    // After a capture the mover rests first, while its victim is still walking. The signal then
    // waits until the last victim is locked, and goes out once.
    if (cameToRest && !AnyAnimatingToken()) onTokenAnimationsDone.emit();
}

// Expects `finish` to count the token that has just arrived; until the colour's count is full, the
// call does nothing.
void TokenManager::select_winner(TokenType player) {
    // The first result stands.
    if (decided_ || !hasFinished(player)) return;
    ++win_pos;
    gwsb ? rank(player) : announce(*winPanels[player]);
}

void TokenManager::rank(TokenType player) {
    placeLabels[player]->text = fmt::format("Position {}", win_pos);
    gwsb->AddWinner(player, sbnc->playerName(player));
    // With three sides the second winner ends the match, as 2 is not less than 3 - 1. The loop
    // below then runs over all seats, in which only the last side is still without a place.
    if (gwsb->GetWinnerCount() < std::ssize(seats_) - 1) return;
    // The one side that is left need not play on alone.
    for (const TokenType type : seats_) gwsb->AddWinner(type, sbnc->playerName(type));
    announce(gwsb->object());
}

void TokenManager::announce(Object& result) {
    decided_ = true;
    result.setActive(true);
    StopAudio();
    start(BackToStartScene());
}

void TokenManager::setSidesLive(bool live) const {
    // Covers colours without a seat too, so each needs its sound and arrow set in the options.
    for (const TokenType type : kColours) {
        sideSounds[type]->mute = !live;
        arrows[type]->setEnabled(live);
    }
}

Routine TokenManager::BackToStartScene() {
    // Played on a source of its own, which the muting of the sides' die sounds leaves alone.
    audioSource->playOnce(*winClip);
    co_await seconds(kResultPause);
    ExitGameWindow::BackButton();
}

} // namespace vantorel::ludo
