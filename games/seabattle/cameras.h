#pragma once

#include "shell/shell.h"

namespace vantorel {

/// Jolts its camera about its place of rest.
class SeaBattle_CameraShake : public Component {
public:
    float shakeDuration = 0.1f;
    float shakeAmount = 0.2f;
    float decreaseFactor = 1;
    bool Shake = false;

    void onStart() override { rest_ = object().localPosition3(); }
    void onFrame() override {
        if (!Shake) return;
        Shake = shakeDuration > 0;
        object().setLocalPosition(Shake ? rest_ + inBall() * shakeAmount : rest_);
        shakeDuration = std::max(shakeDuration - clock().delta() * decreaseFactor, 0.0f);
    }

private:
    static Vec3 inBall() {
        for (;;) {
            const Vec3 point{random().real(-1, 1), random().real(-1, 1), random().real(-1, 1)};
            if (length(point) <= 1) return point;
        }
    }

    Vec3 rest_{};
};

namespace SeaBattle {

/// What the camera shows: half the height of its view, and the y at its centre.
struct Framing {
    float size = 0;
    float y = 0;
};

struct CraneOptions {
    /// Of red's grid and dock; blue's are as far the other way.
    Framing setup;
    Framing battle;
};

/// Carries the camera: close to one sea while a fleet is laid, then back to take in both.
class CameraCrane : public With<CraneOptions> {
public:
    void showSetup(Side side) const {
        camera().size = setup.size;
        object().setPosition(Vec2{0, side == Side::Red ? setup.y : -setup.y});
    }

    void showBattle() const {
        moveYTo(object(), battle.y, kPullBackSeconds);
        tweenValue(object(), camera().size, battle.size, kPullBackSeconds,
                   [](float size) { camera().size = size; });
    }

private:
    static constexpr double kPullBackSeconds = 0.6;
};

} // namespace SeaBattle
} // namespace vantorel
