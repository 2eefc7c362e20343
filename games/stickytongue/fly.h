#pragma once

#include "games/common/fixed_joystick.h"

namespace vantorel::stickytongue {

/// Beats the fly's wings and bobs its body, at `speed` times the usual pace; 0 holds them.
class WingBeat : public Component {
public:
    float speed = 1;
    Ref<Object> leftWing;
    Ref<Object> rightWing;

    void onFrame() override;

private:
    float phase_ = 0;
};

struct FlyParts {
    /// Red's and blue's sticks.
    Ref<FixedJoystick> joyStick;
    Ref<FixedJoystick> joyStick2;
    Ref<WingBeat> flyParent;
    Ref<Object> shadow;
    /// Its world position is the middle, and its scale the size, of where the fly may go.
    Ref<Object> flyBoundary;
};

/// The fly: the side that does not shoot steers it with a stick, or the computer does in red's
/// turns, and it never leaves its rectangle. It moves only while a turn is open.
class Tongue_FlyController : public With<FlyParts> {
public:
    Ref<Body> rb;
    /// The steering direction in use, and the steering speed.
    Vec2 move{};
    float moveSpeed = 0;
    /// A new computer heading is due.
    bool isTrueEveryFiveSeconds = false;
    /// Seconds since the computer's last heading, and between two of them.
    float timer = 0;
    float interval = 0;

    /// Grows the fly and its shadow from nothing.
    Routine PlayPopupAnimation();

    void onCreate() override { rb = object().get<Body>(); }
    void onEnable() override;
    void onFrame() override;
    void onPhysicsStep() override;

private:
    void headSomewhere();
};

struct ShadowParts {
    Ref<Object> flyTransform;
    Ref<Object> flyShadow;
    float shadowOffset = 0.2f;
    /// The shadow keeps under the fly at every turn, not only in the computer's.
    bool follwFly = false;
};

/// The fly's shadow on the water.
class Tongue_FlyShadow : public With<ShadowParts> {
public:
    static inline Ref<Tongue_FlyShadow> Instance;

    void onCreate() override { Instance = *this; }
    void onLateFrame() override;
};

/// Turns a frog's eye to look at the fly.
class Tongue_EyeballController : public Component {
public:
    Ref<Object> fly;
    /// In degrees.
    float eyeAngle = 0;

    void onFrame() override;
};

} // namespace vantorel::stickytongue
