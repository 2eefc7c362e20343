#pragma once

#include "engine/engine.h"

namespace vantorel {

struct BallShadowOptions {
    std::vector<Ref<Object>> balls;
    /// Builds one shadow, for a ball of scale 1.
    Template shadowPrefab;
    /// Its z counts only when the shadows are made.
    Vec3 shadowOffset{0.3f, 0, 0};
};

/// Gives each ball a shadow, as a child of its own object, that keeps to the ball's place and scale
/// whether or not the ball is active.
class Pool_BallShadow : public With<BallShadowOptions> {
public:
    /// One for each of `balls`, from the first frame on.
    std::vector<Ref<Object>> shadows;

    void DeactivateShadow() { show(false); }
    void EnableShadow() { show(true); }

    void onStart() override;
    void onLateFrame() override;

private:
    void show(bool shown);
};

} // namespace vantorel
