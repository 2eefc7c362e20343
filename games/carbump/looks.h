#pragma once

#include "games/carbump/car.h"

namespace vantorel::carbump {

struct LooksOptions {
    Ref<Car_CarBump> car;
    Ref<JoystickPlayerExample> driver;
    /// The car's picture, on an object of its own, so that it can shake and spin while the car's
    /// colliders keep still.
    Ref<Object> look;
    /// Puffs from the exhaust.
    Ref<Particles> exhaust;
};

/// Shows what happens to a car: it puffs while it drives, shakes when it is thrown back, and spins
/// round when it is rammed.
class CarLooks : public With<LooksOptions> {
public:
    void onStart() override { lastPlace_ = car->object().position(); }
    void onFrame() override;

private:
    bool wasBumping_ = false;
    bool rammed_ = false;
    Vec2 lastPlace_{};
};

} // namespace vantorel::carbump
