#pragma once

#include "engine/engine.h"

namespace vantorel::Minigolf {

inline const Tag kStreakTag{"WindEffect"};

struct WindOptions {
    float windStrength = 5;
    Vec2 windDirection{-1, 0};
};

/// Pushes a ball for as long as it is inside this object's trigger.
class WindZone : public With<WindOptions> {
public:
    /// Lets the wind drop after a quarter of a minute.
    Routine WindDisable();

    void onTriggerEnter(Collider& other) override { onTriggerStay(other); }
    void onTriggerStay(Collider& other) override;
};

struct StreakOptions {
    Template windEffectPrefab;
    /// Their local positions are two corners of the area in which streaks appear.
    std::array<Ref<Object>, 2> spawnPoints;
    float movementSpeed = 5;
    float spawnIntervalMin = 2;
    float spawnIntervalMax = 5;
};

/// Shows the wind as streaks, each drifting along its own x axis.
class WindEffectInstantiate : public With<StreakOptions> {
public:
    void onEnable() override { start(blow()); }
    void onFrame() override;
    void onDisable() override;

private:
    Routine blow();
};

/// Turns its object at a steady rate, one way or the other by chance. The object's kinematic `Body`
/// does the turning, so that a sail bats the ball away instead of sliding through it.
class RotateGolfObstacle : public Component {
public:
    /// In degrees a second.
    float rotationSpeed = 90;

    void onEnable() override;
};

} // namespace vantorel::Minigolf
