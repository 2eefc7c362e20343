/*
 * Answers questions about the running colliders by going through all of them on each call. The
 * flat queries, castAll and overlapping, work with pieces laid out in the world. Picking goes
 * through piercing instead, which carries a ray into an object's plane and tests the form there;
 * foremost ranks those hits, while pierce takes the nearest in front.
 */
#include "engine/physics/queries.h"

#include "engine/graphics/camera.h"

namespace vantorel {
namespace {

bool passes(const Collider& collider, const Filter& filter) {
    return collider.space == filter.space && (filter.triggers || !collider.trigger) &&
           (filter.layers & maskOf(collider.object().layer)) != 0 &&
           !(filter.except && collider.object().isWithin(*filter.except));
}

/// Where the whole line of `ray` goes through the collider, behind its origin too.
std::optional<Piercing> piercing(Collider& collider, const Ray& ray) {
    // A point of the plane is matrix[3] + matrix[0] * u + matrix[1] * v, and one of the line is
    // origin + direction * t. Setting them equal gives three equations with the solution (u, v,
    // t). For an object at (2, 0, 5) with unit axes, a ray from (3, 1, 0) along (0, 0, 1) gives
    // (1, 1, 5).
    const glm::mat4& matrix = collider.object().matrix();
    const glm::mat3 axes{Vec3{matrix[0]}, Vec3{matrix[1]}, -ray.direction};
    // The determinant is near 0 when the ray runs along the plane or the object is flattened, and
    // then there is no single point to find.
    if (std::abs(glm::determinant(axes)) < 1e-9f) return std::nullopt;
    const Vec3 solution = glm::inverse(axes) * (ray.origin - Vec3(matrix[3]));
    if (!collider.form.contains(solution)) return std::nullopt;
    return Piercing{collider, ray.origin + ray.direction * solution.z, solution.z};
}

/// Of the colliders on the line of `ray` that pass `test`, the highest priority, then the nearest,
/// then the one that is hit closest to its middle.
template <class Test>
Collider* foremost(const Ray& ray, Test test) {
    Collider* best = nullptr;
    std::tuple<int, float, float> bestRank;
    for (Collider* collider : physics().colliders()) {
        const auto hit = test(*collider) ? piercing(*collider, ray) : std::nullopt;
        if (!hit) continue;
        const float offCentre = distance(Vec2{hit->point}, collider->bounds().centre());
        // Tuples compare from left to right and the smallest wins, so priority is negated: 2 at
        // distance 9 beats 1 at distance 3. A full tie keeps the collider that began to run first.
        const std::tuple rank{-collider->touchPriority, hit->distance, offCentre};
        if (best && rank >= bestRank) continue;
        best = collider;
        bestRank = rank;
    }
    return best;
}

/// All that a circle meets on its way, nearest first.
std::vector<Hit> castAll(Vec2 origin, float radius, Vec2 way, float reach, const Filter& filter) {
    way = normalized(way);
    // Nothing outside the box that the circle sweeps can be met, nor hold the origin; a sliver of
    // slack keeps a graze at the box's edge.
    const Vec2 end = origin + way * reach;
    const float slack = 1e-4f * (1 + reach + radius);
    const Rect swept = Rect{origin, origin}.joined({end, end}).grown(radius + slack);
    // An endless reach makes the end infinite or NaN, so the box test is left out.
    const bool bounded = std::isfinite(reach);
    const auto outOfReach = [&](const Rect& box) { return bounded && !swept.overlaps(box); };
    std::vector<Hit> hits;
    for (Collider* collider : physics().colliders()) {
        if (outOfReach(collider->bounds())) continue;
        // Only the origin counts here: a circle whose rim already overlaps the collider is still
        // cast, and Piece::cast decides by its heading.
        if (!passes(*collider, filter) || collider->contains(origin)) continue;
        std::optional<Piece::Impact> first;
        for (const Piece& piece : collider->inWorld().pieces) {
            if (outOfReach(piece.bounds())) continue;
            const auto impact = piece.cast(origin, way, radius);
            if (impact && (!first || impact->distance < first->distance)) first = impact;
        }
        if (!first || first->distance > reach) continue;
        // The touched point lies one radius from the centre, against the normal: a circle of
        // radius 1 that stops at (4, 0) with normal (-1, 0) touches (5, 0).
        const Vec2 centroid = origin + way * first->distance;
        hits.push_back({collider, centroid - first->normal * radius, first->normal, centroid,
                        first->distance});
    }
    std::ranges::stable_sort(hits, {}, &Hit::distance);
    return hits;
}

} // namespace

std::optional<Hit> castCircle(Vec2 origin, float radius, Vec2 way, float reach,
                              const Filter& filter) {
    const std::vector<Hit> hits = castAll(origin, radius, way, reach, filter);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::optional<Hit> castRay(Vec2 origin, Vec2 way, float reach, const Filter& filter) {
    return castCircle(origin, 0, way, reach, filter);
}

std::vector<Collider*> overlapping(const Form& form, const Filter& filter) {
    const auto touchesForm = [&](const Piece& piece) {
        return std::ranges::any_of(form.pieces, [&](const Piece& probe) {
            return probe.bounds().overlaps(piece.bounds()) && probe.overlaps(piece);
        });
    };
    std::vector<Collider*> found;
    for (Collider* collider : physics().colliders()) {
        if (passes(*collider, filter) &&
            std::ranges::any_of(collider->inWorld().pieces, touchesForm)) {
            found.push_back(collider);
        }
    }
    return found;
}

// Hits behind the ray's origin count too, so colliders on both sides of z = 0 are found.
Collider* colliderAt(Vec2 point, const Filter& filter) {
    return foremost({.origin = {point, 0}},
                    [&](const Collider& collider) { return passes(collider, filter); });
}

std::optional<Piercing> pierce(const Ray& ray, float reach, const Filter& filter) {
    std::optional<Piercing> nearest;
    for (Collider* collider : physics().colliders()) {
        const auto hit = passes(*collider, filter) ? piercing(*collider, ray) : std::nullopt;
        // The limit shrinks from reach to the best hit so far, and at equal distances the later
        // collider wins. Hits behind the origin have a negative distance and drop out.
        if (hit && hit->distance >= 0 && hit->distance <= (nearest ? nearest->distance : reach))
            nearest = hit;
    }
    return nearest;
}

Collider* touchableAt(Vec2 screenPoint) {
    // Space, layer and trigger are not looked at.
    return foremost(camera().ray(screenPoint),
                    [](const Collider& collider) { return collider.touchable; });
}

} // namespace vantorel
