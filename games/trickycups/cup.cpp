#include "games/trickycups/cup.h"

#include "games/trickycups/match.h"

namespace vantorel::trickycups {
namespace {

/// Closer than this, in squared units, a cup is at the end of its leg.
constexpr float kArrived = 1e-10f;

} // namespace

void CoconutProjectile_TrickyCups::onStart() {
    startMove = init = mid = end = false;
    speed = holder().shuffleSpeed;
}

void CoconutProjectile_TrickyCups::StartMove(Vec2 initialPos, Vec2 preTargetPos, Vec2 targetPos) {
    Slidingsound->play();
    this->initialPos = initialPos;
    this->preTargetPos = preTargetPos;
    this->targetPos = targetPos;
    startMove = init = true;
    mid = end = false;
    holder().canShuffle = false;
}

bool CoconutProjectile_TrickyCups::advance(Vec2 point, float step) {
    const Vec2 from = object().position();
    const Vec2 way = point - from;
    const float left = length(way);
    object().setPosition(Vec3{left <= step ? point : from + way * (step / left), 0});
    const Vec2 still = point - object().position();
    return dot(still, still) < kArrived;
}

// A leg that ends in this frame hands over to the next at once.
void CoconutProjectile_TrickyCups::onFrame() {
    if (!startMove) return;
    const float step = speed * static_cast<float>(clock().delta());
    if (init && advance(initialPos, step)) {
        init = false;
        mid = true;
    }
    if (mid && advance(preTargetPos, step)) {
        mid = false;
        end = true;
    }
    if (end && advance(targetPos, step)) {
        end = false;
        startMove = false;
        holder().canShuffle = true;
    }
}

} // namespace vantorel::trickycups
