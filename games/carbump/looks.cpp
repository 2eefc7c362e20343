/*
 * Works out each frame, from the car's place, its driver's bump flag and both cars' `body`
 * references, which effects to show.
 */
#include "games/carbump/looks.h"

#include "games/carbump/match.h"

namespace vantorel::carbump {
namespace {

constexpr float kPuffsAtFullSpeed = 16;
constexpr float kFullSpeed = 3;
constexpr Vec2 kShake{0.06f, 0.06f};
constexpr double kShakeSeconds = 0.3;
constexpr float kSpin = 540;
constexpr double kSpinSeconds = 0.8;

} // namespace

void CarLooks::onFrame() {
    // The computer drives blue with its controller switched off, so the speed is read off the car.
    const Vec2 place = car->object().position();
    // The floor keeps a zero frame time from dividing by zero. Moving 0.025 in 1/60 s gives 1.5,
    // half of full speed, so 8 puffs.
    const float speed = distance(place, lastPlace_) / std::max(clock().delta(), 1e-6f);
    lastPlace_ = place;
    exhaust->rate = kPuffsAtFullSpeed * std::min(speed / kFullSpeed, 1.0f);

    if (driver->Bumping && !wasBumping_) shakePosition(*look, kShake, kShakeSeconds);
    wasBumping_ = driver->Bumping;

    const GameManager_CarBump& match = *GameManager_CarBump::instance;
    for (const Ref<Car_CarBump>& scorer : {match.redCar, match.blueCar}) {
        // A `body` that belongs to this car means this car was hit; `rammed_` keeps the spin to
        // one.
        if (rammed_ || !scorer->body || scorer->body->car != car) continue;
        rammed_ = true;
        turnBy(*look, kSpin, kSpinSeconds).ease(ease::outCubic);
    }
}

} // namespace vantorel::carbump
