#pragma once

#include "games/tank/arena.h"

namespace vantorel::Tank {

struct TankParts {
    /// The turret, which turns on the hull.
    Ref<Object> _turretRotor;
    float _rotorSpeed = 5;
    float forwardSpeed = 5;
    float backwardSpeed = 5;
};

/// What a tank is: its body, its turret, its speeds and the way that it is heading.
class TankCharacteristics : public With<TankParts> {
public:
    /// Degrees.
    float TurretRotation = 0;
    float Speed = 0;

    Body& Rigidbody() const { return *_rigidbody; }
    Object& TurretRotor() const { return *_turretRotor; }
    void setTurretRotor(Object& rotor) { _turretRotor = rotor; }
    float TurretRotorSpeed() const { return _rotorSpeed; }
    float ForwardSpeed() const { return forwardSpeed; }
    float BackwardSpeed() const { return backwardSpeed; }
    /// No speed is below 0.
    void setForwardSpeed(float speed) { forwardSpeed = std::max(speed, 0.0f); }
    void setBackwardSpeed(float speed) { backwardSpeed = std::max(speed, 0.0f); }
    Vec2 MovementDirection() const { return _movementDirection; }
    /// Never longer than 1.
    void setMovementDirection(Vec2 direction);

    void onCreate() override { _rigidbody = object().get<Body>(); }

private:
    Ref<Body> _rigidbody;
    Vec2 _movementDirection{};
};

/// A stick of the tank battle. Its output is along the screen's axes, whichever side holds it.
class Joystick : public Stick {
public:
    /// Lets an untouched stick fall back on the keys. Those are never read in a match.
    bool ArrowKeysSimulationEnabled = false;
    /// Called when a finger takes the stick, and when it lets go.
    Action OnJoystickDownAction;
    Action OnJoystickUpAction;

    /// Of length 0 to 1; zero while no finger holds it.
    Vec2 normalizedPoint() const { return direction(); }
    bool IsTouching() const { return held(); }
    /// How far the handle travels, in pixels.
    float maxLength() const { return range; }

    float HorizontalMovementInput() const;
    float VerticalMovementInput() const;
    float HorizontalTurretMovementInput() const;
    float VerticalTurretMovementInput() const;
    /// The same, falling back on the keys' axes. Nothing reads them.
    float Horizontal() const;
    float Vertical() const;

    /// The handle keeps 5 pixels inside the container.
    void onCreate() override;
};

struct TankControls {
    /// Keeps the tank on the field; without it the tank may leave.
    Ref<Collider> collider;
    Ref<Joystick> movementJoystick;
    Ref<Joystick> turretJoystick;
};

/// A person's tank: the hull follows one stick and the turret points along the other, from the
/// start of the scene on.
class TankController : public With<TankControls> {
public:
    Vec2 GetJoystickInput() const;
    /// Degrees off straight up, positive to the right: 0 for a stick that is centred, or straight
    /// up.
    float GetTurretInput() const;

    void onStart() override;
    void onPhysicsStep() override;

private:
    Ref<TankCharacteristics> tc;
};

struct ShadowOptions {
    Ref<Object> target;
    Vec3 posoffset{};
};

/// A shadow that lies under its target, turned with it.
class Rotateshadow : public With<ShadowOptions> {
public:
    void onLateFrame() override;
};

/// Keeps a tank wholly on the field, and stops it going further at an edge.
void keepOnScreen(Object& tank, Body& body, const Collider& collider);

/// Shares of the way to the wanted heading that a hull turns in a second of physics steps.
inline constexpr float kHullTurnRate = 10;

/// Turns `object` a share of the way to the heading whose up axis points along `way`, and then
/// `turned` degrees further.
void headAlong(Object& object, Vec2 way, float share, float turned = 0);

} // namespace vantorel::Tank
