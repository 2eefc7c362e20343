#pragma once

#include "engine/physics/collider.h"

namespace vantorel {

enum class Motion {
    /// Moved by its velocity, by forces and by what it meets.
    Dynamic,
    /// Moved by its velocity and position moves only; it pushes and is never pushed.
    Kinematic,
    Static
};

struct BodyOptions {
    Motion motion = Motion::Dynamic;
    float mass = 1;
    /// The share of its velocity, and of its spin, that it loses in a second.
    float drag = 0;
    float spinDrag = 0;
    /// Contacts cannot turn it.
    bool fixedRotation = false;
    /// Never passes through other dynamic bodies between two steps. Set it on anything fast.
    bool continuous = false;
    /// Fixed once the body has taken its first step.
    Space space = Space::Flat;
};

/// Lets the solver move its object. There is no gravity, and no speed above 100 units a second.
/// Setting the object's position or angle is a jump, which keeps the velocity.
class Body : public With<BodyOptions> {
public:
    /// In units a second, and degrees a second. Deactivation clears both.
    Vec2 velocity{};
    float spin = 0;

    float speed() const { return length(velocity); }
    Vec2 position() const { return object().position(); }

    /// Changes the velocity of a dynamic body at once.
    void addImpulse(Vec2 impulse);
    /// Pushes a dynamic body for the length of the next step.
    void addForce(Vec2 force) { force_ += force; }
    /// Travels to `target` during the next step, pushing what is in the way. The last request wins.
    void moveTo(Vec2 target) { target_ = target; }
    /// Clears its velocity and spin, and all that was asked of the next step.
    void stop();
    /// Stops it and puts it at `position`.
    void placeAtRest(Vec2 position);
    /// Whether one of its running colliders holds the point.
    bool contains(Vec2 worldPoint) const;

    void onEnable() override;
    void onDisable() override;

private:
    friend class Physics;
    friend class Solver;

    Vec2 force_{};
    std::optional<Vec2> target_;
    /// Names one unbroken spell of running; 0 while it is not running.
    std::uint64_t spell_ = 0;
};

} // namespace vantorel
