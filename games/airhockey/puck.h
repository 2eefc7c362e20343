#pragma once

#include "games/airhockey/table.h"

namespace vantorel::airhockey {

struct PuckOptions {
    const Sound* wallTouch = nullptr;
    const Sound* goal = nullptr;
    /// The two hit effects.
    Template col1;
    Template col2;
    float maxSpeed = 30;
    /// The most that a contact adds to the velocity along each axis.
    float RandomFactor = 0.2f;
};

class Puck : public With<PuckOptions> {
public:
    void onCreate() override;
    void onFrame() override { rb2d->velocity = limited(rb2d->velocity, maxSpeed); }
    void onContactEnter(const Contact& contact) override;
    void onContactStay(const Contact& contact) override;
    void onTriggerEnter(Collider& other) override;

private:
    Routine celebrateGoal(Side scorer);

    Ref<Body> rb2d;
    Ref<AudioSource> audioSource;
};

/// Builds a puck.
void buildPuck(Object& puck);

/// Lies all round the table, and replaces a puck that has been squeezed out with one at its own
/// place.
class PuckDestroyer : public Component {
public:
    explicit PuckDestroyer(Template newPuck) : puck(std::move(newPuck)) {}

    void onTriggerEnter(Collider& other) override;

private:
    Template puck;
};

} // namespace vantorel::airhockey
