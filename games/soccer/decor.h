#pragma once

#include "games/soccer/glide.h"

namespace vantorel::soccer {

struct FieldChoice {
    /// Colours of grass.
    std::vector<Colour> availableFields;
    std::size_t selectedFieldId = 0;
    /// The field of a tournament.
    std::size_t randomFieldId = 0;
};

class SoccerFieldBgController : public With<FieldChoice> {
public:
    void onStart() override {
        const bool tournament = store().integer("IsTournament") == 1;
        object().get<Drawable>().tint() =
            availableFields.at(tournament ? randomFieldId : selectedFieldId);
    }
};

struct Pulsing {
    float intensity = 1.2f;
    float animSpeed = 1;
};

/// Swells its object to `intensity` times its scale and back, over and over.
class ScaleAnimator : public With<Pulsing> {
public:
    void onStart() override { start(pulse(object().scale())); }

private:
    static constexpr double kRest = 0.01;
    static constexpr float kPace = 1.5f;

    Routine pulse(Vec2 startScale) {
        const Pose grow = [&](float s) {
            object().setScale(startScale * lerp(1.0f, intensity, s));
        };
        const Pose shrink = [&](float s) { grow(1 - s); };
        while (true) {
            co_await seconds(kRest);
            co_await glide(kPace * animSpeed, grow);
            co_await glide(kPace * animSpeed, shrink);
            co_await seconds(kRest);
        }
    }
};

struct Spinning {
    float dir = 1;
    /// In degrees a second.
    float speed = 40;
};

/// Spins its object steadily, face down.
class Rotator : public With<Spinning> {
public:
    void onFrame() override {
        const double angle = std::fmod(clock().time() * speed * dir, 360);
        object().setRotation(euler(0, 180, static_cast<float>(angle)));
    }
};

} // namespace vantorel::soccer
