#pragma once

#include "games/minigolf/ball.h"

namespace vantorel::Minigolf {

/// The hole. It takes any ball that touches its trigger, however fast.
class GolfPocket : public Component {
public:
    float suckDuration = 0.2f;

    void onTriggerEnter(Collider& other) override;

private:
    Routine WhiteBallReset(Ref<GolfBall> ball);
    Routine SuckDown(Ref<Object> ball);
    Routine sink(Ref<Object> ball);
};

/// Swells the burst of a holed ball, and shrinks it away if it is switched off.
class ParticleCollisionEnable : public Component {
public:
    void onEnable() override;
    void onDisable() override;
};

} // namespace vantorel::Minigolf
