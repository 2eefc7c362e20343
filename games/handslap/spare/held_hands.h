#pragma once

#include "shell/shell.h"

// Two takes on a hand that acts while a finger is held on it. Neither scores.
namespace vantorel::handslap {

/// What both hold: the hand's body and animator, and its triggers.
struct HeldHandPieces {
    Ref<Body> rb;
    Ref<Animator> _animator;
    std::string hit = "hit";
    std::string chance = "chance";
    std::string save = "save";
    std::string heldBack = "heldBack";
};

/// Holding the hand slaps with it, or pulls it away, for two seconds, or until the hands meet.
class PlayerController : public With<HeldHandPieces> {
public:
    bool isAttacking = false;
    bool isDefending = false;
    bool isTurn = false;
    bool isIdle = true;
    /// The hands have met during the present move.
    bool isCollided = false;
    /// The last slap met the other hand.
    bool isMoveCompleted = false;
    /// Seconds left of the present move.
    float timer = 0;
    /// The last point of the world under a finger held on the hand.
    Vec2 pos{};

    void onFrame() override;
    void onTriggerEnter(Collider& other) override;

private:
    static constexpr float kMoveSeconds = 2;

    bool held();
    void endMove();
};

/// Tells what the hands are doing from the way its body moves, and blocks both hands while a move
/// plays out.
class PlayerController2 : public With<HeldHandPieces> {
public:
    bool isAttacking = false;
    bool enemyDidNothing = false;
    bool enemySaves = false;
    bool isTurn = false;
    bool canAttackOrDefend = true;
    bool madeMove = false;
    bool wasHit = false;
    bool trapped = false;
    Vec2 pos{};
    /// The other hand.
    Ref<PlayerController2> enemy;

    /// Slaps if it attacks and pulls away if it defends, once per move.
    void MakeMove();

    void onFrame() override;
    void onTriggerEnter(Collider& other) override;

private:
    Routine Attack();
    Routine Retreat();
};

} // namespace vantorel::handslap
