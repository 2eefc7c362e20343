#pragma once

#include "engine/engine.h"
#include "shell/hub/holders.h"

// The keys as a second way to steer. No scene reads them, so the sticks never fall back on them.
namespace vantorel::Tank {

/// "Move" on W, A, S and D, and "Rotate" on the arrow keys.
class GameInput : public Component {
public:
    Vec2 GetNormalizedMovement() const { return kMoveKeys.value(); }
    Vec2 GetNormalizedRotation() const { return kRotateKeys.value(); }
};

/// The keys' last reading, for the sticks to fall back on. Only its own reads fill it in.
class InputController : public Singleton<InputController> {
public:
    Ref<GameInput> gameInput;

    float MovementInputX() const { return horizontalMovement; }
    float MovementInputY() const { return verticalMovement; }
    float TurretMovementX() const { return horizontalTurret; }
    float TurretMovementY() const { return verticalTurret; }

    float HorizontalInputValue() {
        return horizontalMovement = gameInput->GetNormalizedMovement().x;
    }
    float VerticalInputValue() { return verticalMovement = gameInput->GetNormalizedMovement().y; }
    float TurretHorizontalInputValue() {
        return horizontalTurret = gameInput->GetNormalizedRotation().x;
    }
    float TurretVerticalInputValue() {
        return verticalTurret = gameInput->GetNormalizedRotation().y;
    }

private:
    float verticalMovement = 0;
    float horizontalMovement = 0;
    float horizontalTurret = 0;
    float verticalTurret = 0;
};

} // namespace vantorel::Tank
