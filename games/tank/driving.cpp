#include "games/tank/driving.h"

#include "games/common/ai_checking.h"
#include "games/tank/spare/keyboard.h"

namespace vantorel::Tank {
namespace {

/// Units a second at full stick, for each unit of step length: 2.5 with a 0.02 s step.
constexpr float kDriveFactor = 125;
/// Shares of the way to the wanted aim that the turret turns in a second of physics steps.
constexpr float kTurretTurnRate = 5;
/// A turret stick this close to straight up, in degrees, leaves the turret where it is.
constexpr float kTurretDeadAngle = 0.1f;
constexpr float kLeastStick = 1e-10f;
/// Between the handle's rim and the container's.
constexpr float kHandleMargin = 5;

/// A stick's reading, or the keys' in its place while the stick reads exactly 0.
template <class KeyReading>
float orKey(float stick, bool simulated, KeyReading key) {
    return simulated && stick == 0 ? key() : stick;
}

} // namespace

void TankCharacteristics::setMovementDirection(Vec2 direction) {
    _movementDirection = length(direction) > 1 ? normalized(direction) : direction;
}

void Joystick::onCreate() {
    range = object().size().x / 2 - handle->size().x / 2 - kHandleMargin;
    holdChanged.connect(*this, [this](bool down) {
        const Action& told = down ? OnJoystickDownAction : OnJoystickUpAction;
        if (told) told();
    });
}

float Joystick::HorizontalMovementInput() const {
    return orKey(direction().x, ArrowKeysSimulationEnabled,
                 [] { return InputController::Instance().MovementInputX(); });
}

float Joystick::VerticalMovementInput() const {
    return orKey(direction().y, ArrowKeysSimulationEnabled,
                 [] { return InputController::Instance().MovementInputY(); });
}

float Joystick::HorizontalTurretMovementInput() const {
    return orKey(direction().x, ArrowKeysSimulationEnabled,
                 [] { return InputController::Instance().TurretMovementX(); });
}

float Joystick::VerticalTurretMovementInput() const {
    return orKey(direction().y, ArrowKeysSimulationEnabled,
                 [] { return InputController::Instance().TurretMovementY(); });
}

float Joystick::Horizontal() const {
    return orKey(direction().x, ArrowKeysSimulationEnabled, [] { return kMoveKeys.value().x; });
}

float Joystick::Vertical() const {
    return orKey(direction().y, ArrowKeysSimulationEnabled, [] { return kMoveKeys.value().y; });
}

Vec2 TankController::GetJoystickInput() const {
    return {movementJoystick->HorizontalMovementInput(), movementJoystick->VerticalMovementInput()};
}

float TankController::GetTurretInput() const {
    return degrees(std::atan2(turretJoystick->HorizontalTurretMovementInput(),
                              turretJoystick->VerticalTurretMovementInput()));
}

void TankController::onStart() {
    tc = object().get<TankCharacteristics>();
    destroyObjectOf(AIchecking::instance);
}

void headAlong(Object& object, Vec2 way, float share, float turned) {
    const Quat heading = turnAbout(kAxisZ, turned - degrees(std::atan2(way.x, way.y)));
    object.setRotation(glm::slerp(object.rotation(), heading, share));
}

void TankController::onPhysicsStep() {
    Body& body = tc->Rigidbody();
    const Vec2 drive = GetJoystickInput();
    if (dot(drive, drive) < kLeastStick) {
        body.velocity = {};
    } else {
        headAlong(object(), drive, kPhysicsStep * kHullTurnRate);
        body.velocity = drive * kPhysicsStep * kDriveFactor;
    }

    const float aim = GetTurretInput();
    if (std::abs(aim) > kTurretDeadAngle) {
        Object& turret = tc->TurretRotor();
        turret.setRotation(
            glm::slerp(turret.rotation(), turnAbout(kAxisZ, -aim), kPhysicsStep * kTurretTurnRate));
    }

    if (collider) keepOnScreen(object(), body, *collider);
}

// A tank that is held at an edge loses the part of its velocity that points out, so that the step
// does not carry it past the edge before the next clamp.
void keepOnScreen(Object& tank, Body& body, const Collider& collider) {
    const Rect room = roomFor(collider);
    const Vec2 place = room.clamp(tank.position());
    tank.setPosition(place);
    for (int axis = 0; axis < 2; ++axis) {
        const bool outwards = (place[axis] <= room.min[axis] && body.velocity[axis] < 0) ||
                              (place[axis] >= room.max[axis] && body.velocity[axis] > 0);
        if (outwards) body.velocity[axis] = 0;
    }
}

void Rotateshadow::onLateFrame() {
    object().setRotation(target->rotation());
    object().setPosition(target->position3() + posoffset);
}

} // namespace vantorel::Tank
