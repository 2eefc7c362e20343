#pragma once

#include "shell/shell.h"

// The first take on the duel: a tap plays a hand's animation, the dodge is judged when the
// pull-away has played out, and a slap lands by the hands' triggers meeting. Nothing scores.
namespace vantorel::handslap {

class PController;

struct FirstMatchPieces {
    /// Shown where a slap lands.
    Template hitPrefab;
    Ref<PController> player1;
    Ref<PController> player2;
    /// Seconds that a slap lasts.
    float timeDuration = 2;
    /// Slaps and dodges.
    Ref<AudioSource> a1;
    Ref<AudioSource> a2;
};

class GameManager_HandSlap : public With<FirstMatchPieces> {
public:
    static inline Ref<GameManager_HandSlap> instance;

    bool hitInitiated = false;
    /// Seconds left of the slap.
    float attackTimer = 0;
    /// A dodge is handing the attack over.
    bool isTurnChanging = false;

    void InitiateHit();
    /// The pull-away of `player` has played out: if a slap was on, the attack passes to it once
    /// the slap's time is up.
    void CheckDefendedSuccess(PController& player);
    /// The hands met while a slap was on: the slapped hand is stopped where it is.
    void Collided(PController& player);

    void onCreate() override { instance = *this; }
    void onStart() override;
    void onFrame() override;

private:
    Routine handOver(Ref<PController> player, double delay);
    Routine showHit(Vec2 at);
};

struct FirstHandPieces {
    Ref<Object> chanceArrow;
    /// The hand's bodies; the first is where it is tapped.
    std::vector<Ref<Body>> rb;
    std::string hit = "hit";
    std::string chance = "chance";
    std::string save = "save";
    std::string save2 = "save2";
    std::string heldBack = "heldBack";
};

/// A hand that acts only between its animations.
class PController : public With<FirstHandPieces> {
public:
    bool isTurn = false;
    /// Its last animation has yet to be seen to its end.
    bool hasToSwitchOnAnimComplete = false;
    /// The trigger set last.
    std::string currentAnimation;

    void RunAnimation(const std::string& name);
    /// As the hands of the match have it.
    bool IsAnimationRunning(const std::string& name) const;
    /// Whether a slap may start: not while the other hand plays its pull-away.
    bool ShouldRunHitAnimation() const;
    /// Takes back its pull-away: its triggers, its wait for the end, and its place across.
    void StopDodge();

    void onCreate() override { _animator = object().get<Animator>(); }
    void onFrame() override;
    void onTriggerEnter(Collider& other) override;

private:
    /// The present state has played for less than its length in seconds, counted in passes.
    bool animating() const { return _animator->stateSeconds() > _animator->progress(); }
    PController& other() const;

    Ref<Animator> _animator;
};

} // namespace vantorel::handslap
