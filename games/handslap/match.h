#pragma once

#include "games/handslap/hand.h"

namespace vantorel::handslap {

/// The points that win the match.
inline constexpr int kPointsToWin = 6;
/// Red's hand lies this far below the manager, and blue's as far above.
inline constexpr float kHandReach = 5;

struct MatchPieces {
    /// The random part of the computer's wait before it slaps, in seconds.
    float aiHitTimeRangeMin = 0;
    float aiHitTimeRangeMax = 0;
    /// How long the computer takes to pull away from a slap, in seconds.
    float aiSaveTimeRangeMin = 0;
    float aiSaveTimeRangeMax = 0;
    Ref<Label> redScoreText;
    Ref<Label> blueScoreText;
    Ref<Object> redWinPanel;
    Ref<Object> blueWinPanel;
    /// Lit while an exchange is under way, in the look `lightSprite`, and `darkSprite` otherwise.
    Ref<Sprite> redArrow;
    Ref<Sprite> blueArrow;
    std::string lightSprite;
    std::string darkSprite;
    /// What a slap that lands leaves on the hand, one drawn at random.
    Template hitEffect1;
    Template hitEffect2;
    Template hitEffect3;
    Template hitEffect4;
    /// Red's hand, at the bottom, and blue's.
    Ref<PController2> player1;
    Ref<PController2> player2;
    /// Seconds from a slap to its landing, of the window to pull away in, and of the exchange.
    float trapStartDuration = 0.7f;
    float timeDuration = 0.5f;
    float animationCompleteDuration = 1.5f;
    /// A slap lands, is dodged; a whistle; the match is won.
    const Sound* audioClip1 = nullptr;
    const Sound* audioClip2 = nullptr;
    const Sound* audioClip3 = nullptr;
    const Sound* audioClip4 = nullptr;
    /// Blue is the computer.
    bool isAI = false;
};

/// The duel. The attacker slaps, and the defender has half a second to pull away: a slap that
/// lands scores for the attacker, who goes again; a dodged one hands the attack over; pulling
/// away when no slap came gives the attacker a point. Six points win.
class GManager : public With<MatchPieces> {
public:
    static inline Ref<GManager> instance;

    int redScore = 0;
    int blueScore = 0;
    /// In this exchange the attacker has slapped, and the defender has pulled away.
    bool hitInitiated = false;
    bool saveInitiated = false;
    /// Seconds left to pull away in: the window is open from `timeDuration` down to 0, and shut
    /// below 0 for the rest of the exchange.
    float timer = 0;
    /// Seconds to the landing of the slap, and to the end of the exchange.
    float trapTimer = 0;
    float animationCompleteTimer = 0;

    /// The countdown has ended: red attacks first.
    void StartGame();
    void HitClicked(PController2& player);
    void SaveClicked(PController2& player);
    /// Whether a side has won.
    bool matchOver() const { return std::max(redScore, blueScore) >= kPointsToWin; }

    /// Which of the four effects, 0 to 3, a draw from 1 to 99 picks.
    static int effectNumber(int draw);

    void WhistleAudioPlay() { a1->playOnce(*audioClip3); }
    void ResetState();
    /// The way back to the hub, with an advertisement, at the end or by the exit button.
    static void BackToStartScene();

    void onCreate() override;
    void onStart() override;
    void onFrame() override;

private:
    void ResetScore();
    PController2& attacker() const { return player1->isTurn ? *player1 : *player2; }
    PController2& defender() const { return player1->isTurn ? *player2 : *player1; }
    void lightArrows(bool lit);
    void startExchange();
    void CheckAndRunTrapAnimation();
    void EffectInstantiate();
    void CheckAndChangeTurn();
    void CalculateScore();
    Routine AiOpponentHit();
    Routine AiOpponentSave();

    Ref<AudioSource> a1;
};

/// Starts the match once the shared countdown has ended.
class StartGameCountDown : public Component {
public:
    static inline Ref<StartGameCountDown> instance;

    bool gameStarted = false;

    static void ExitButton() { GManager::BackToStartScene(); }

    void onStart() override;
    void onFrame() override;
};

} // namespace vantorel::handslap
