#pragma once

#include "games/beachball/table.h"

namespace vantorel::BeachBallGame {

struct WhirlpoolAlternateOptions {
    Template prefabToInstantiate;
    /// The least and the most time ahead, in seconds, at which the ripple of a quick start is put.
    double minDelay = 0.02;
    double maxDelay = 0.3;
};

/// A second way of leaving ripples behind a body: one as it sets off, one ahead of it once it is
/// moving quickly, and one where it stops, over and over.
class WhirlpoolEffectAlternate : public With<WhirlpoolAlternateOptions> {
public:
    void onCreate() override { rb = object().get<Body>(); }
    void onEnable() override { start(leaveRipples()); }
    void onFrame() override { logInfo("Prefab: {}", rb->speed()); }

private:
    static constexpr float kSettingOff = 0.1f;
    static constexpr float kQuick = 0.5f;
    /// At this speed and above, the ripple goes the furthest ahead.
    static constexpr float kFullSpeed = 10;

    Routine leaveRipples() {
        for (bool first = true;; first = false) {
            co_await until([this] { return rb->speed() >= kSettingOff; });
            scene().spawn(prefabToInstantiate, {.at = object().position()});
            logInfo("One Time");
            co_await until([this] { return rb->speed() >= kQuick; });
            const float speed = rb->speed();
            const double delay =
                minDelay + std::min(speed / kFullSpeed, 1.0f) * (maxDelay - minDelay);
            const Vec2 ahead = object().position() + rb->velocity * static_cast<float>(delay);
            scene().spawn(prefabToInstantiate, {.at = ahead});
            logInfo("second time");
            co_await until([this] { return rb->speed() <= kSettingOff; });
            scene().spawn(prefabToInstantiate, {.at = object().position()});
            if (first) logInfo("First Iteration");
        }
    }

    Ref<Body> rb;
};

} // namespace vantorel::BeachBallGame
