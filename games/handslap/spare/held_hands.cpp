/*
 * Gives two separate ways for a hand to act under a held finger. In the first, the frame update
 * starts a move from idle and ends it on contact or timeout, while the trigger callback only notes
 * the contact for a later update to read. In the second, the frame update reads the body's
 * velocity, and MakeMove starts timed coroutines in which a hand blocks and reads the other
 * through its flags.
 */
#include "games/handslap/spare/held_hands.h"

namespace vantorel::handslap {
namespace {

inline const Tag kHandTag{"Player"};
constexpr double kBlockDelay = 0.2;
constexpr double kRecovery = 0.75;
/// Squared distance within which two velocities are the same.
constexpr float kSame = 1e-10f;

// Comparing squares needs no root: 1e-10 stands for a distance of 0.00001, enough for rounding and
// little more.
bool same(Vec2 a, Vec2 b) { return dot(a - b, a - b) < kSame; }

} // namespace

bool PlayerController::held() {
    const Pointer& pointer = input().primary();
    if (!pointer.held || !rb->contains(pointer.world()) || !Timer_Counter::instance->GameStart)
        return false;
    pos = pointer.world();
    return true;
}

void PlayerController::onFrame() {
    if (timer > 0) timer -= clock().delta();
    // Asked even in mid-move, so that pos keeps following the finger.
    const bool clicked = held();
    if (isIdle && clicked) {
        isIdle = false;
        isCollided = isMoveCompleted = false;
        timer = kMoveSeconds;
        if (isTurn) {
            isAttacking = true;
            _animator->setTrigger(hit);
        } else {
            isDefending = true;
            _animator->setTrigger(save);
        }
        return;
    }
    if (isAttacking && (isCollided || timer <= 0)) {
        // Has to be read before endMove clears isCollided.
        isMoveCompleted = isCollided;
        endMove();
    } else if (isDefending && (isCollided || timer <= 0)) {
        endMove();
    }
}

void PlayerController::endMove() {
    isAttacking = isDefending = isCollided = false;
    isIdle = true;
}

void PlayerController::onTriggerEnter(Collider& other) {
    if (other.object().tag == kHandTag && (isAttacking || isDefending)) isCollided = true;
}

void PlayerController2::onFrame() {
    const Pointer& pointer = input().primary();
    if (!isTurn || !pointer.held || !rb->contains(pointer.world()) ||
        !Timer_Counter::instance->GameStart)
        return;
    pos = pointer.world();
    _animator->setTrigger(hit);
    const Vec2 velocity = rb->velocity;
    // A velocity of (0, 2) fits none of the three cases and leaves all three flags false.
    isAttacking = same(velocity, {0, 1}) || same(velocity, {0, -1});
    enemyDidNothing = same(velocity, {0, 0});
    enemySaves = same(velocity, {-1, 0}) || same(velocity, {1, 0});
    if (enemySaves) _animator->setTrigger(save);
}

void PlayerController2::MakeMove() {
    if (!canAttackOrDefend || madeMove) return;
    if (isTurn) {
        _animator->setTrigger(hit);
        start(Attack());
    } else {
        _animator->setTrigger(save);
        start(Retreat());
    }
}

Routine PlayerController2::Attack() {
    canAttackOrDefend = false;
    madeMove = true;
    // The wait gives the enemy time to answer, since its madeMove is looked at only afterwards.
    co_await seconds(kBlockDelay);
    enemy->canAttackOrDefend = false;
    // The hit lands on a hand that stayed; nothing further comes of it.
    if (!enemy->madeMove) wasHit = true;
    co_await seconds(kRecovery);
}

// Unless the enemy's wasHit is set, frees both hands after 0.95 s if the enemy moved too, or after
// 0.4 s, marked as trapped, if it did not.
Routine PlayerController2::Retreat() {
    canAttackOrDefend = false;
    madeMove = true;
    co_await seconds(kBlockDelay);
    enemy->canAttackOrDefend = false;
    if (enemy->wasHit) co_return;
    if (enemy->madeMove) {
        co_await seconds(kRecovery);
    } else {
        co_await seconds(kBlockDelay);
        trapped = true;
    }
    canAttackOrDefend = enemy->canAttackOrDefend = true;
    madeMove = false;
}

void PlayerController2::onTriggerEnter(Collider& other) {
    if (other.object().tag == kHandTag) logInfo("Hands Collided!");
}

} // namespace vantorel::handslap
