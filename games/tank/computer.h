#pragma once

#include "games/common/ai_checking.h"
#include "games/tank/driving.h"

namespace vantorel::Tank {

struct AIOptions {
    float rotationSpeed = 4;
    float moveSpeed = 5;
    float detectionRangePlayer = 5;
    float detectionRangeBullet = 5;
    Ref<Object> rotorTransform;
    Ref<Object> playerTransform;
    Ref<Collider> collider;
    LayerMask bulletLayer = 0;
    bool isEnemyBullet = true;
};

/// The computer's tank. It drifts in a direction that it draws afresh every two seconds, turns
/// back once from an edge, and follows the red tank with its turret only in the periods in which
/// its roll falls below its level's chance.
class AIController : public With<AIOptions> {
public:
    AIDifficulty GameMode = AIDifficulty::Easy;
    /// The chance, in percent, that the turret follows the red tank for a period.
    int inteligentamount = 0;
    /// This period's roll, from 0 to 99.
    int no = 0;
    /// This period's drift, each part from -0.5 to 0.5.
    Vec2 dirction{};
    /// An edge has already turned the drift back in this period.
    bool directionchanged = false;
    /// The field's left and right edges.
    float minX = 0;
    float maxX = 0;
    bool movingRight = true;
    bool isIdle = true;
    bool playerInRange = false;
    /// Degrees.
    float ang = 0;

    static int chanceAt(AIDifficulty level);
    /// Nothing below `deadzone`, and the rest stretched back out to 0..1.
    static Vec2 ApplyDeadzone(Vec2 input, float deadzone);
    /// Sets `targetSpeed`, from the backward speed for a way straight down to the forward speed
    /// for one straight up.
    Vec2 InputToDirection(float& targetSpeed, Vec2 smoothInput);
    /// Every two seconds: a new drift and a new roll.
    Routine AIthinking();

    /// Steps that no match takes: sideways within the field, away from the red tank, and the
    /// turret towards `ang`.
    void SmoothMovement();
    void MoveAwayFromPlayer();
    void RotateTurretRaondm();

    void onStart() override;
    void onFrame() override;

private:
    void track();
    void drive();
    void bounce();

    Ref<TankCharacteristics> tc;
};

} // namespace vantorel::Tank
