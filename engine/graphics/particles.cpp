/*
 * Sends out short-lived particles, moves them and paints them. `play` sends a burst and starts the
 * steady flow, which `onLateFrame` keeps up after it has aged the particles and removed the spent
 * ones. `emit` and `draw` must agree on `local`, as it decides which coordinates the stored
 * positions are in.
 */
#include "engine/graphics/particles.h"

#include "engine/core/clock.h"
#include "engine/core/polygon.h"
#include "engine/core/random.h"
#include "engine/graphics/painter.h"

namespace vantorel {

void Particles::play() {
    playing_ = true;
    for (int i = 0; i < burst; ++i) emit();
}

void Particles::onEnable() {
    if (playOnEnable) play();
}

void Particles::onDisable() {
    stop();
    particles_.clear();
}

void Particles::emit() {
    Random& draw = random();
    // Halving makes `spread` the whole width: 360 gives up to 180 either way. Local particles
    // leave out the object's angle.
    const float heading = (local ? 0 : object().angle()) + angle + draw.real(-spread, spread) / 2;
    particles_.push_back(
        {.position = (local ? Vec2{} : object().position()) + draw.inDisc() * radius,
         .velocity = direction(heading) * speed * draw.real(1 - variety, 1),
         .angle = spin > 0 ? draw.real(0, 360) : 0,
         .spin = draw.real(-spin, spin),
         .life = seconds * draw.real(1 - variety, 1),
         .colour = colours.empty() ? colour : draw.pick(colours)});
}

void Particles::onLateFrame() {
    const float delta = clock().delta();
    for (Particle& particle : particles_) {
        // Dividing slows a particle without ever reversing it, however long the frame: a drag of 2
        // over 0.5 seconds halves the velocity.
        particle.velocity = (particle.velocity + gravity * delta) / (1 + drag * delta);
        particle.position += particle.velocity * delta;
        particle.angle += particle.spin * delta;
        particle.age += delta;
    }
    std::erase_if(particles_,
                  [](const Particle& particle) { return particle.age >= particle.life; });
    if (!playing_) return;
    // The fraction is carried over: 1.5 owed sends one now and keeps 0.5 for the next frame.
    for (owed_ += rate * delta; owed_ >= 1; owed_ -= 1) emit();
}

void Particles::draw(Painter& painter) const {
    static constexpr Rect kUnit = Rect::around({}, {1, 1});
    static const std::vector<Vec2> kDot = roundedRect(kUnit, 0.5f, 4);
    const Affine space = local ? painter.seen().toScreen : painter.seen().worldToScreen;
    for (const Particle& particle : particles_) {
        const float lived = particle.age / particle.life;
        const Vec2 axis = direction(particle.angle) * size * lerp(1.0f, growth, lived);
        const Colour faded = particle.colour.withAlpha(particle.colour.a * clamp01(2 - 2 * lived));
        // Taking the origin away leaves pure directions, so the map turns and scales the unit
        // shape before moving it to the particle.
        painter.use({space(axis) - space.origin, space(perpendicular(axis)) - space.origin,
                     space(particle.position)});
        if (picture.empty()) {
            painter.fill(kDot, faded);
        } else {
            painter.picture(picture, kUnit, kUnit, faded);
        }
    }
}

} // namespace vantorel
