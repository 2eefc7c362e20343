#pragma once

#include "engine/physics/form.h"
#include "engine/scene/object.h"

namespace vantorel {

class Body;

/// Colliders and bodies meet only those of their own space. Both move in the x-y plane.
enum class Space { Flat, Deep };

struct ColliderOptions {
    /// Once the collider is running, change it with `reshape`.
    Form form;
    /// Reports overlaps and stops nothing.
    bool trigger = false;
    /// The share of the closing speed that a bounce gives back; the higher of the two counts.
    float bounce = 0;
    /// The geometric mean of the two counts.
    float friction = 0;
    /// Takes the touches that begin on it. Of several, the highest `touchPriority` wins, then the
    /// one nearest the camera, then the one whose middle is nearest the finger.
    bool touchable = false;
    int touchPriority = 0;
    Space space = Space::Flat;
};

/// A shape that follows its object. It belongs to the nearest `Body` on or above that object; with
/// none it is a wall that nothing can push.
class Collider : public With<ColliderOptions> {
public:
    void reshape(Form newForm);

    /// Its shape in the world; empty while it is scaled to nothing.
    const Form& inWorld() const;
    /// The upright box round it, in the world.
    Rect bounds() const;
    /// The radius of a circle or capsule in its object's units, and in the world's.
    float radius() const { return form.pieces.at(0).radius; }
    float worldRadius() const { return inWorld().pieces.empty() ? 0 : inWorld().pieces[0].radius; }
    bool contains(Vec2 worldPoint) const { return inWorld().contains(worldPoint); }
    /// Its point that is nearest to `worldPoint`: that point itself if it is inside.
    Vec2 nearest(Vec2 worldPoint) const;
    bool overlaps(const Collider& other) const;
    /// The body that it belongs to, or null.
    Body* body() const;

    void onEnable() override;
    void onDisable() override;

private:
    friend class Physics;
    friend class Solver;

    /// Names one unbroken spell of running; 0 while it is not running.
    std::uint64_t spell_ = 0;
    int reshapes_ = 0;
    mutable std::optional<Affine> mappedBy_;
    mutable Form inWorld_;
    mutable Rect bounds_;
    /// The body found last, and the count of body changes and of moves between parents then.
    mutable Ref<Body> body_;
    mutable bool foundBody_ = false;
    mutable std::optional<std::pair<std::uint64_t, std::uint64_t>> bodyFoundAt_;
};

/// A solid contact, as one of its two sides sees it.
struct Contact {
    Collider& own;
    Collider& other;
    /// One or two points of the world; none for an exit.
    std::vector<Vec2> points;
    /// Points from `other` towards `own`.
    Vec2 normal{};
    /// The velocity of `other` as `own` saw it, before the bounce.
    Vec2 relativeVelocity{};
};

} // namespace vantorel
