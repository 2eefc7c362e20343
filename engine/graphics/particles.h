#pragma once

#include "engine/graphics/drawable.h"

namespace vantorel {

struct ParticleOptions {
    /// With none, a particle is a dot.
    std::string picture;
    Colour colour = kWhite;
    /// If there are any, each particle takes one of these instead of `colour`.
    std::vector<Colour> colours;
    /// How many fly off at each `play`.
    int burst = 0;
    /// How many follow in each second from then on.
    float rate = 0;
    /// The life of a particle, which fades over its second half.
    float seconds = 0.6f;
    /// The longest life and highest speed are as given, the least this share less.
    float variety = 0.5f;
    float speed = 2;
    /// The middle and the whole width of the fan that they leave in, relative to the object.
    float angle = 90;
    float spread = 360;
    /// They start within this distance of the object.
    float radius = 0;
    float size = 0.2f;
    /// The size at the end of life, as a multiple of `size`.
    float growth = 0.3f;
    /// The fastest turn, in degrees a second.
    float spin = 0;
    Vec2 gravity{};
    /// The share of its speed that a particle loses in a second.
    float drag = 0;
    bool playOnEnable = true;
    /// They move with the object, in its units, instead of being left behind in the world.
    bool local = false;
};

/// Sparks, splinters, smoke and confetti.
class Particles : public DrawableWith<ParticleOptions> {
public:
    void play();
    /// Sends no more; those in the air live on.
    void stop() { playing_ = false; }
    int count() const { return static_cast<int>(particles_.size()); }

    void onEnable() override;
    void onLateFrame() override;
    void onDisable() override;
    void draw(Painter& painter) const override;

private:
    struct Particle {
        Vec2 position{};
        Vec2 velocity{};
        float angle = 0;
        float spin = 0;
        float age = 0;
        float life = 0;
        Colour colour;
    };
    void emit();

    std::vector<Particle> particles_;
    float owed_ = 0;
    bool playing_ = false;
};

} // namespace vantorel
