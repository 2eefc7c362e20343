#pragma once

#include "games/soccer/match.h"

namespace vantorel::soccer {

struct BallOptions {
    const Sound* ballHitPost = nullptr;
    /// The ball's patches, which spin under its shading.
    Ref<Object> leather;
    int rotationSpeed = 15;
};

class BallManager : public With<BallOptions> {
public:
    void onCreate() override;
    void onFrame() override;
    void onLateFrame() override;
    void onContactEnter(const Contact& contact) override;
    void onTriggerEnter(Collider& other) override;

private:
    /// `hand` is +1 or -1.
    Routine spin(float hand);

    Ref<GlobalGameManager> gameController;
    Ref<Body> body_;
    Task spinning_;
};

} // namespace vantorel::soccer
