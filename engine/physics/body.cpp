/*
 * Carries out direct changes to a body's motion and keeps it registered with `physics()` between
 * enabling and disabling.
 */
#include "engine/physics/body.h"

#include "engine/physics/physics.h"

namespace vantorel {

void Body::addImpulse(Vec2 impulse) {
    // An impulse of 6 on a mass of 2 adds 3 to the velocity; kinematic and static bodies ignore
    // it.
    if (motion == Motion::Dynamic) velocity += impulse / mass;
}

void Body::stop() {
    velocity = {};
    spin = 0;
    force_ = {};
    target_.reset();
}

void Body::placeAtRest(Vec2 position) {
    stop();
    object().setPosition(position);
    object().lag = {};
}

bool Body::contains(Vec2 worldPoint) const {
    return std::ranges::any_of(object().findBelow<Collider>(), [&](const Collider* collider) {
        return collider->running() && collider->contains(worldPoint);
    });
}

void Body::onEnable() { physics().add(*this); }

void Body::onDisable() {
    stop();
    object().lag = {};
    physics().remove(*this);
}

} // namespace vantorel
