/*
 * Moves a sheep that walks frame by frame until its ray finds another, then hands its body the
 * lane's velocity on contact. Contacts feed the same pushing weights in the match manager that
 * LaneDirection reads. Unlike in Sheep_SheepFight, direction is not rewritten here, so it also
 * tells the side: 1 for white, -1 for black.
 */
#include "games/sheepfight/spare/old_sheep.h"

namespace vantorel::sheepfight {
namespace {

constexpr float kLaneSpeed = 1.0f / 3;
constexpr float kWaitingOpacity = 0.5f;
constexpr double kPushEffectSeconds = 0.5;

} // namespace

Vec2 LaneVelocity(const GameManager_SheepFight& match, int laneIndex) {
    // Sideways speed is 0. A lane direction of -1 gives a third of a unit a second downwards, and
    // 0 gives a standstill.
    return Vec2{0, kLaneSpeed * static_cast<float>(match.LaneDirection(laneIndex))};
}

void SheepOld_SheepFight::onStart() {
    isMoving = false;
    isIncubating = true;
    body = object().findAbove<Body>();
    if (direction == 1) object().opacity = kWaitingOpacity;
    // Half the height, so the ray from the middle ends at the sheep's own edge.
    offset = object().get<Collider>().bounds().size().y / 2;
}

void SheepOld_SheepFight::BeSpawned(int lane) {
    isMoving = true;
    isIncubating = false;
    laneIndex = lane;
    object().opacity = 1;
}

void SheepOld_SheepFight::onFrame() {
    if (IsCollidingVertically()) return;
    object().move(object().up() * (vel * static_cast<float>(direction) * clock().delta()));
}

bool SheepOld_SheepFight::IsCollidingVertically() const {
    const Vec2 ahead = object().up() * static_cast<float>(direction);
    // With direction 0 there is no way ahead to look along, and nothing counts as blocking.
    if (length(ahead) <= 1e-5f) return false;
    const auto hit = castRay(object().position(), normalized(ahead), offset,
                             {.layers = maskOf(kSheepLayer), .except = &object()});
    if (hit) logInfo("Collided With {}", hit->collider->object().name);
    return hit.has_value();
}

void SheepOld_SheepFight::onContactEnter(const Contact& contact) {
    ++collisionCount;
    if (contact.other.object().tag != kSheepTag) return;
    if (animator) animator->setTrigger("push");
    const auto* other = contact.other.object().find<SheepOld_SheepFight>();
    if (!other) return;
    GameManager_SheepFight& match = GameManager_SheepFight::Instance();
    const auto lane = static_cast<std::size_t>(laneIndex);
    if (other->direction == direction) {
        if (isPushing) (direction == 1 ? match.wWeights : match.bWeights).at(lane) += weight;
    } else if (direction == 1 && other->direction == -1) {
        match.wWeights.at(lane) += weight;
        match.bWeights.at(lane) += other->weight;
        if (pushEffect) {
            destroy(scene().spawn(pushEffect, {.at = object().position() + Vec2{0, offset}}),
                    kPushEffectSeconds);
        }
    }
    // Set after the weights, so that the lane's direction already includes this meeting.
    if (body) body->velocity = LaneVelocity(match, laneIndex);
}

void SheepOld_SheepFight::onTriggerEnter(Collider& other) {
    if (other.object().tag != kFinishTag) return;
    GameManager_SheepFight& match = GameManager_SheepFight::Instance();
    if (isPushing) {
        isPushing = false;
        (direction == 1 ? match.wWeights : match.bWeights)
            .at(static_cast<std::size_t>(laneIndex)) -= weight;
    }
    const float end = other.object().position().y;
    if (direction == 1 && end > 0) match.bScore = std::max(0, match.bScore - point);
    if (direction == -1 && end < 0) match.wScore = std::max(0, match.wScore - point);
    destroy(object());
}

} // namespace vantorel::sheepfight
