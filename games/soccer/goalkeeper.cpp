/*
 * Moves a keeper in one of two ways once the start delay is over and while the ball is in play.
 * Blue's glides from one random place to the next, and red's jumps to the pointer while that is on
 * it. Both wait for `canMove`, which the delayed call in onStart sets.
 */
#include "games/soccer/goalkeeper.h"

#include "games/soccer/glide.h"

namespace vantorel::soccer {
namespace {

constexpr float kPatrolX = 13;
constexpr float kPatrolReach = 4;

} // namespace

Vec2 GoalKeeperController::getNewDestination(Vec2 from) {
    // Only the size of the draw counts, and the sign comes from `from`. From y = 2.5 a draw of -3
    // gives y = -3; a y of 0 counts as the upper side.
    const float reach = std::abs(random().real(-kPatrolReach, kPatrolReach));
    return {kPatrolX, from.y >= 0 ? -reach : reach};
}

void GoalKeeperController::onStart() {
    setEnabled(false);
    if (penaltyHelperArrow) penaltyHelperArrow->setActive(false);
    after(startDelay, [this] { canMove = true; });
}

void GoalKeeperController::onFrame() {
    if (!isGoalkeeper || !canMove || !GlobalGameManager::ballInPlay()) return;
    if (object().tag == kRedTag) {
        followFinger();
    } else {
        start(patrol());
    }
}

Routine GoalKeeperController::patrol() {
    // Held until the glide ends, or onFrame would start another patrol in every frame.
    canMove = false;
    const Vec2 from{kPatrolX, object().position().y};
    const Vec2 to = getNewDestination(from);
    const Pose stride = [&](float s) { object().setPosition(lerp(from, to, s)); };
    co_await glide(moveSpeed, stride);
    canMove = true;
}

void GoalKeeperController::followFinger() {
    if (penaltyHelperArrow && !showOnceFlag) penaltyHelperArrow->setActive(true);

    const Pointer& pointer = input().primary();
    const bool moving = !input().touches().empty() && input().touches()[0].phase == Phase::Moved;
    const Collider* hit = pointer.pressed || moving ? colliderAt(pointer.world()) : nullptr;
    if (!hit) return;
    logInfo("objectHit: {}", hit->object().name);
    if (&hit->object() != &object()) return;

    const Vec2 place = pointer.world();
    logInfo("Drag Player pos: ({}, {})", place.x, place.y);
    object().setPosition(place);
    showOnceFlag = true;
}

} // namespace vantorel::soccer
