#pragma once

#include "engine/physics/physics.h"

// Questions about the running colliders, as they stand at this moment.
namespace vantorel {

/// Which colliders a query sees.
struct Filter {
    LayerMask layers = kAllLayers;
    bool triggers = true;
    /// Leaves out the colliders on this object and its descendants.
    const Object* except = nullptr;
    Space space = Space::Flat;
};

struct Hit {
    Ref<Collider> collider;
    /// The point of the collider that is touched, and the direction out of it there.
    Vec2 point{};
    Vec2 normal{};
    /// The centre of the cast circle at that moment.
    Vec2 centroid{};
    float distance = 0;
};

/// The first thing that a circle meets on its way. A collider that holds `origin` is skipped.
std::optional<Hit> castCircle(Vec2 origin, float radius, Vec2 way, float reach,
                              const Filter& filter = {});
std::optional<Hit> castRay(Vec2 origin, Vec2 way, float reach, const Filter& filter = {});

/// All that overlap a form laid out in the world.
std::vector<Collider*> overlapping(const Form& form, const Filter& filter = {});
/// The one that holds a point of the world, or null: the highest `touchPriority`, then the lowest
/// z.
Collider* colliderAt(Vec2 point, const Filter& filter = {});

/// Where a ray in space pierces a collider, which is a flat shape in its object's own plane.
struct Piercing {
    Ref<Collider> collider;
    Vec3 point{};
    float distance = 0;
};

/// The nearest collider that a ray pierces within `reach`, from either side.
std::optional<Piercing> pierce(const Ray& ray, float reach, const Filter& filter = {});

/// The touchable collider that a finger at this point of the screen would take, or null.
Collider* touchableAt(Vec2 screenPoint);

} // namespace vantorel
