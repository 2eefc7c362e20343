#include "games/soccer/ball.h"

#include "games/soccer/sounds.h"

namespace vantorel::soccer {
namespace {

constexpr float kRollingDrag = 0.9f;
constexpr float kCreepingDrag = 2;
constexpr float kCreepingSpeed = 0.5f;

/// A ball outside this drifts back, so that a disc can always get behind it.
constexpr Rect kLevelGround{{-15.3f, -9.8f}, {15.3f, 7.8f}};
/// The band of y in which nothing keeps the ball from the goals.
constexpr float kMouthFrom = -4.7f;
constexpr float kMouthTo = 2.7f;
constexpr float kNudge = 1;

/// The share of a spin that is lost in a second.
constexpr float kSpinDecay = 0.4f;
/// A slower ball spins less, and one at rest not at all.
constexpr float kFullSpinSpeed = 4;

} // namespace

void BallManager::onCreate() {
    gameController = scene().findTagged(GlobalGameManager::kTag)->get<GlobalGameManager>();
    body_ = object().get<Body>();
}

void BallManager::onFrame() {
    body_->drag = body_->speed() < kCreepingSpeed ? kCreepingDrag : kRollingDrag;
}

void BallManager::onLateFrame() {
    const Vec2 at = body_->position();
    Vec2 inwards = glm::sign(kLevelGround.clamp(at) - at);
    if (at.y >= kMouthFrom && at.y <= kMouthTo) inwards.x = 0;
    body_->addForce(inwards * kNudge);
}

void BallManager::onContactEnter(const Contact& contact) {
    const Tag tag = contact.other.object().tag;
    if (tag == kPostTag) playUnlessBusy(object(), *ballHitPost);
    if (tag == kRedTag || tag == kBlueTag || tag == kComputerTag) {
        spinning_.cancel();
        spinning_ =
            start(spin(std::copysign(1.0f, cross(contact.relativeVelocity, contact.normal))));
    }
}

void BallManager::onTriggerEnter(Collider& other) {
    for (const Side conceder : {Side::Red, Side::Blue}) {
        if (other.object().tag == goalTagOf(conceder))
            start(gameController->managePostGoal(opposite(conceder)));
    }
}

Routine BallManager::spin(float hand) {
    for (float t = 0; t < 1 && !GlobalGameManager::goalHappened;
         t += kSpinDecay * clock().delta()) {
        const float angle = (1 - t) * static_cast<float>(rotationSpeed) / 3;
        leather->turn(hand * angle * clamp01(body_->speed() / kFullSpinSpeed));
        co_await nextFrame();
    }
}

} // namespace vantorel::soccer
