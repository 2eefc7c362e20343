/*
 * Answers questions about a collider's shape in the world and finds its body. Both answers are
 * cached and renewed on demand: `inWorld` maps the form again when the object's plane has changed,
 * and `body` searches again when its stamp has.
 */
#include "engine/physics/collider.h"

#include "engine/physics/body.h"
#include "engine/physics/physics.h"

namespace vantorel {

void Collider::reshape(Form newForm) {
    form = std::move(newForm);
    // Without this, an object that has not moved would keep its old world shape.
    mappedBy_.reset();
    ++reshapes_;
}

const Form& Collider::inWorld() const {
    const Affine plane = object().plane();
    if (mappedBy_ == plane) return inWorld_;
    mappedBy_ = plane;
    inWorld_ = form.mapped(plane);
    bounds_ =
        inWorld_.pieces.empty() ? Rect{plane.origin, plane.origin} : inWorld_.pieces[0].bounds();
    for (const Piece& piece : inWorld_.pieces) bounds_ = bounds_.joined(piece.bounds());
    return inWorld_;
}

Rect Collider::bounds() const {
    // Called for its effect: it brings `bounds_` up to date.
    inWorld();
    return bounds_;
}

Vec2 Collider::nearest(Vec2 worldPoint) const {
    std::optional<Vec2> best;
    for (const Piece& piece : inWorld().pieces) {
        const Vec2 point = piece.nearest(worldPoint);
        if (!best || distance(point, worldPoint) < distance(*best, worldPoint)) best = point;
    }
    return best.value_or(object().position());
}

bool Collider::overlaps(const Collider& other) const {
    for (const Piece& mine : inWorld().pieces) {
        // The cheap box test spares most distant pieces the exact one.
        if (!mine.bounds().overlaps(other.bounds())) continue;
        for (const Piece& theirs : other.inWorld().pieces) {
            if (mine.overlaps(theirs)) return true;
        }
    }
    return false;
}

Body* Collider::body() const {
    // Asked for at every contact, so it is looked up again only when a body has started or
    // stopped running, an object has moved to another parent, or the body found has gone.
    const std::pair stamp{physics().bodyChanges(), Object::moves()};
    // `foundBody_` tells a body that has gone from one that was never found, so a wall does not
    // search each time.
    if (stamp != bodyFoundAt_ || (foundBody_ && !body_)) {
        Body* found = object().findAbove<Body>();
        body_ = found ? Ref<Body>(*found) : Ref<Body>{};
        foundBody_ = found != nullptr;
        bodyFoundAt_ = stamp;
    }
    return body_.get();
}

void Collider::onEnable() { physics().add(*this); }

void Collider::onDisable() { physics().remove(*this); }

} // namespace vantorel
