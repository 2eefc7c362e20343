#pragma once

#include "games/frozenbeaks/rink.h"

namespace vantorel::frozenbeaks {

struct BotOptions {
    /// Sliding speeds by level, in units a second.
    float moveSpeedEasy = 3;
    float moveSpeedNormal = 5;
    float moveSpeedHard = 7;
    /// Seconds.
    float maxSlideDuration = 4;
    Ref<Animator> animator;
    Ref<Trail> trail;
    Ref<Object> holePosition;
    const Sound* fallClipAudio = nullptr;
};

/// The computer's penguin. Every so often, the more often the higher its level, it slides off
/// towards the nearest fish with an aim that is more or less off; on Normal and Hard it turns
/// aside when the hole lies ahead. It never stands locked, and is back from the hole a second
/// sooner than a person.
class FrozenBeaks_BotController : public With<BotOptions> {
public:
    float slideTimer = 0;
    /// The sliding speed of the level being played.
    float moveSpeed = 0;
    Ref<Body> rb;
    Vec2 lastDirection{};
    Vec3 initialPosition{};
    Vec2 initialScale{1, 1};
    Quat initialRotation{1, 0, 0, 0};
    bool canMove = false;
    bool isSliding = false;
    bool isResetting = false;
    /// While set, decisions stop the penguin.
    bool playerInHole = false;

    /// A level's seconds between decisions, its aim error on each axis and whether it steers round
    /// the hole, from easy to hard. Its sliding speed is a scene value.
    struct Level {
        float fewestSeconds;
        float mostSeconds;
        float aimError;
        bool avoidsHole;
    };
    static const Level* levelOf(int level);

    Routine PlayAsBot();
    void MoveBot();
    /// The nearest fish that is not still in the hole, or null.
    Object* FindNearestFish() const;
    void MoveTowardsNearestFish(const Object& fish);
    /// Sideways from `direction`, towards the hole's side, if the hole is nearer than the target
    /// and lies nearly straight ahead; otherwise `direction` itself.
    Vec2 AvoidHole(Vec2 direction, Vec2 targetPosition) const;
    /// The level's aim error, added to each part of `direction`.
    Vec2 ApplyOffset(Vec2 direction);
    /// Ambles off in a random direction at one unit a second.
    void WalkRandomly();
    /// Seconds until the next decision.
    float GetDecisionDelay();

    // Steps that nothing takes.
    void ResetToIdle();
    void ChangeCanMove() { canMove = true; }
    void StartSliding(Vec2 direction, float angle);
    Routine SlideDurationMonitor();

    bool falling() const { return falling_; }

    void onStart() override;
    void onLateFrame() override;
    void onContactEnter(const Contact& contact) override;
    void onTriggerEnter(Collider& other) override;

private:
    /// The random walk's steps, whether or not it is sliding.
    void amble();
    Routine fall(Ref<Object> hole);
    int level() const;

    Task monitor_;
    bool falling_ = false;
};

} // namespace vantorel::frozenbeaks
