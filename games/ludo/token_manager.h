#pragma once

#include "games/ludo/ranking.h"
#include "games/ludo/token.h"

namespace vantorel::ludo {

using Tokens = std::vector<Ref<Token>>;

struct TokenManagerOptions {
    PerColour<Template> templates;
    /// Each side's die sound and arrow, which the result puts an end to.
    PerColour<Ref<AudioSource>> sideSounds;
    PerColour<Ref<Sprite>> arrows;
    Ref<AudioSource> audioSource;
    const Sound* winClip = nullptr;

    /// A board has either a panel for each winner, or a ranking table with the names for it and a
    /// label for each colour's place.
    PerColour<Ref<Object>> winPanels;
    Ref<GameWinSingleBoard> gwsb;
    Ref<SingleBoardNameChange> sbnc;
    PerColour<Ref<Label>> placeLabels;
};

/// Makes the tokens, tells which of them can move, and declares the winner.
class TokenManager : public With<TokenManagerOptions> {
public:
    /// Every token has come to rest, those that were sent home too.
    Signal<> onTokenAnimationsDone;
    /// How many of a colour's tokens have reached its home column, and how many have finished.
    PerColour<int> inhome{};
    PerColour<int> finish{};

    /// A seating that is too large, or whose two lists differ in length, gets no tokens.
    void Init(const WaypointManager& waypoints, const HomeBaseManager& hbManager,
              const std::vector<TokenType>& selected, const std::vector<TokenPlayer>& playerTypes);
    void CreateTokens(TokenType tokenType, TokenPlayer playerType);

    /// The colours in play, in seating order.
    const std::vector<TokenType>& seats() const { return seats_; }
    const Tokens& allTokens() const { return tokenComps; }
    const Tokens& GetTokensOfType(TokenType type) const { return tokens[type]; }
    Tokens GetLockedTokens(TokenType type) const;
    /// Those on their way: neither locked nor finished.
    Tokens GetUnlockedTokens(TokenType type) const;
    Tokens GetMovableTokens(TokenType type, int diceNum) const;

    void EnableSelectionMode(TokenType type) const { SetSelectionModeEnable(type, true); }
    void SetSelectionModeEnable(TokenType type, bool enable) const;
    bool AnyAnimatingToken() const;

    bool hasFinished(TokenType type) const { return finish[type] >= kTokensPerColour; }
    /// One of this colour's tokens has finished. If that was its last, it wins or takes its place.
    void select_winner(TokenType player);

    void onCreate() override { setSidesLive(true); }
    void onStart() override { BannerAd::ShowBannerAd(); }

    /// The result is showing, and no turn is to follow.
    bool decided() const { return decided_; }

private:
    void TokenStateChanged(TokenState newState) const;
    void TokenSelected(const Token& token) const { SetSelectionModeEnable(token.type, false); }
    void rank(TokenType player);
    void announce(Object& result);
    void StopAudio() const { setSidesLive(false); }
    void setSidesLive(bool live) const;
    Routine BackToStartScene();

    Ref<const WaypointManager> waypointManager;
    Ref<const HomeBaseManager> homeBaseManager;
    std::vector<TokenType> seats_;
    PerColour<Tokens> tokens;
    Tokens tokenComps;
    /// How many colours have finished.
    int win_pos = 0;
    bool decided_ = false;
};

} // namespace vantorel::ludo
