#pragma once

#include "games/beachball/table.h"

namespace vantorel::BeachBallGame {

struct BulletOptions {
    /// Left where a bullet strikes the ball, and where one strikes a wall.
    Template collisionParticleEffect;
    Template whitewallEffect;
};

/// A shot from a turret. It bursts on the ball, bounces off the walls, and is gone a while after
/// it strikes anything else.
class BeachBullet : public With<BulletOptions> {
public:
    void onContactEnter(const Contact& contact) override;
};

} // namespace vantorel::BeachBallGame
