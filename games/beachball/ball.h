#pragma once

#include "games/beachball/table.h"

namespace vantorel::BeachBallGame {

/// The ball's scale whenever it is in play.
inline constexpr float kBallScale = 0.07f;

struct BallOptions {
    /// A ripple left on the water, whose first child carries its sprite.
    Template whirlpoolPrefab;
    /// How far the ball must have gone since the last ripple for another.
    float moveThreshold = 0.05f;
    /// Seconds between looks at the ball's motion.
    float checkInterval = 0.3f;
    /// Twice the time a ripple takes to open, and half the time it takes to fade.
    float animationDuration = 2;
    const Sound* soundEffect = nullptr;
};

/// The ball. While it moves it leaves a burst of up to three ripples, and it starts a new burst
/// once it has come to rest.
class BeachBall : public With<BallOptions> {
public:
    static constexpr int maxWhirlpools = 3;

    /// The goals ignore it until it is back at the centre after a point.
    bool inPlay = true;
    Vec2 initialPosition{};
    /// Where the last ripple was left.
    Vec2 midPosition{};
    int whirlpoolCount = 0;

    void onCreate() override;
    void onStart() override;
    void onEnable() override;
    void onContactEnter(const Contact& contact) override;

private:
    Routine leaveRipples();
    void CreateWhirlpool(Vec2 position);

    Ref<Body> rb;
    Ref<AudioSource> audioSource;
};

} // namespace vantorel::BeachBallGame
