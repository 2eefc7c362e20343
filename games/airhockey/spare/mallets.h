#pragma once

#include "games/airhockey/computer.h"

namespace vantorel::airhockey {

/// A computer between the second and the third level.
struct AIController_Air : ComputerMallet {
    AIController_Air()
        : ComputerMallet({.retreatFactor = 20, .slowestRush = 4, .fastestRush = 20}) {}
};

/// Follows the pointer, anywhere, for as long as that stays on it.
class Player : public Component {
public:
    bool canMove = false;

    void onPhysicsStep() override {
        const Pointer& pointer = input().primary();
        if (canMove && pointer.held && object().get<Collider>().contains(pointer.world())) {
            object().get<Body>().moveTo(pointer.world());
        }
    }
};

/// Jumps along with a pointer that came down on its picture, pushing nothing.
class Player2 : public Component {
public:
    void onStart() override { playerSize = object().bounds().size() / 2.0f; }

    void onFrame() override {
        const Pointer& pointer = input().primary();
        if (!pointer.held) {
            wasJustClicked = true;
            return;
        }
        if (std::exchange(wasJustClicked, false)) {
            const Vec2 off = glm::abs(pointer.world() - object().position());
            canMove = off.x < playerSize.x && off.y < playerSize.y;
        }
        if (canMove) object().setPosition(Vec3{pointer.world(), 0});
    }

private:
    bool wasJustClicked = true;
    bool canMove = false;
    Vec2 playerSize{};
};

} // namespace vantorel::airhockey
