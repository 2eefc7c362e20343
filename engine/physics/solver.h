#pragma once

#include "engine/physics/physics.h"

namespace vantorel {

/// The rigid-body solver behind `Physics`. Bodies and colliders are plain values that games may
/// change at any time; each step copies what has changed in, and the outcome back out.
class Solver {
public:
    explicit Solver(const Physics& physics);
    ~Solver();

    /// Returns the solid contacts of the step.
    Meetings step();
    void interpolate(float share);
    void forget(const Body& body);
    void forget(const Collider& collider);

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace vantorel
