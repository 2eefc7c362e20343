#pragma once

#include "games/beachball/menus.h"

namespace vantorel::BeachBallGame {

/// `angle` wrapped into [-180, 180).
float wrappedAngle(float angle);

/// Whether `angle` lies from `minAngle` to `maxAngle`, all three wrapped first; when `minAngle`
/// is the greater, the range runs the long way round, through 180.
bool IsInRange(float angle, float minAngle, float maxAngle);

/// How far off the ball the computer's turret may point and still fire, in degrees: more when the
/// ball is near a side, where it is seen at a slant.
float GetAngleThreshold(GameMode mode, const Object& ball);
/// The computer's chance to fire in each frame that it is lined up.
float GetDifficultyFactor(GameMode mode);

struct TurretOptions {
    /// Degrees a second, counter-clockwise.
    float rotationSpeed = 90;
    Template bulletPrefab;
    /// Where bullets appear, clear of the turret.
    Ref<Object> shootPoint;
    /// Shown while the turret may fire.
    Ref<Object> highlightIndicator;
    /// Red's turret, and blue's.
    bool isPlayer1 = false;
    bool isPlayer2 = false;
    /// Kicks back when the turret fires.
    Ref<Object> barrel;
    const Sound* shotSound = nullptr;
};

/// A turret that turns without stop. Its player fires it by touching their half of the screen
/// while it points towards the other half; blue's may be the computer's.
class PlayerShooting : public With<TurretOptions> {
public:
    /// Locked for a second after each shot.
    bool isShooting = false;
    /// Held still for a moment after each shot.
    bool isRotate = false;
    /// Where it points before its first frame, and swings back to after each goal.
    float initialRotation = 0;

    /// Its angle in [-180, 180), 0 pointing up the screen.
    float angle() const { return wrappedAngle(object().angle()); }
    /// Whether it points within its firing window.
    bool inWindow() const;

    void Shoot();
    void AutoShoot();
    void PlayerTouch();
    void UpdateHighlightIndicator();

    void onStart() override { initialRotation = object().angle(); }
    void onFrame() override;

private:
    void ResetShotFlag() { isShooting = false; }
    void ResetRotationFlag() { isRotate = false; }
    bool ownsTouch(const Touch& touch) const;
};

} // namespace vantorel::BeachBallGame
