#pragma once

#include <array>
#include <map>

#include "engine/physics/body.h"

namespace vantorel {

class Solver;

/// A set of layers, one bit each.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

template <class... Layers>
constexpr LayerMask maskOf(Layers... layers) {
    return ((LayerMask{1} << layers) | ...);
}

/// Two colliders that touch, each named by its spell of running, the earlier first.
using PairKey = std::pair<std::uint64_t, std::uint64_t>;

/// What two colliders do in one step, as the first of them sees it.
struct Meeting {
    Ref<Collider> first;
    Ref<Collider> second;
    bool solid = false;
    std::vector<Vec2> points;
    Vec2 normal{};
    Vec2 relativeVelocity{};
    /// Its place among the step's solid contacts, in the order in which they happened. Overlaps
    /// come after them all.
    std::size_t rank = SIZE_MAX;
};
using Meetings = std::map<PairKey, Meeting>;

/// All running bodies and colliders: steps them, and raises their contact and trigger events.
class Physics {
public:
    Physics();
    ~Physics();

    /// Whether colliders on two layers collide and overlap. They all do at the start of a scene.
    void setLayersMeet(int first, int second, bool meet);
    void resetLayers() { meets_.fill(kAllLayers); }
    LayerMask layersMetBy(int layer) const { return meets_.at(static_cast<std::size_t>(layer)); }

    /// In the order in which they began to run.
    const std::vector<Collider*>& colliders() const { return colliders_; }
    const std::vector<Body*>& bodies() const { return bodies_; }
    /// Counts the bodies that have started or stopped running, so that a collider knows when to
    /// look again for the body it belongs to.
    std::uint64_t bodyChanges() const { return bodyChanges_; }

    void add(Collider& collider);
    void remove(Collider& collider);
    void add(Body& body);
    void remove(Body& body);

    /// Moves the bodies on by one step, and then raises the events: the exits, the contacts in the
    /// order in which they happened, and the overlaps.
    void step();
    /// Has bodies drawn a share of the way from their place before the last step to their place
    /// now.
    void interpolate(float share);

private:
    enum class Change { Enter, Stay, Exit };

    void findOverlaps(Meetings& meetings) const;
    static void raise(const PairKey& key, const Meeting& meeting, Change change);

    std::unique_ptr<Solver> solver_;
    std::vector<Collider*> colliders_;
    std::vector<Body*> bodies_;
    std::array<LayerMask, 32> meets_{};
    Meetings meetings_;
    std::uint64_t lastSpell_ = 0;
    std::uint64_t bodyChanges_ = 0;
};

Physics& physics();

} // namespace vantorel
