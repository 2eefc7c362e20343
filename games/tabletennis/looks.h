#pragma once

#include "games/tabletennis/ball.h"

// What is only there to be seen.
namespace vantorel::tabletennis {

/// Builds the picture of a paddle as a child of it.
void dressAsPaddle(Object& paddle, Side side);

/// Builds the ring that says who is to serve, round the ball while that waits.
void addServeRing(Scene& scene, Ball_TableTenies& ball);

/// The two hit effects.
void buildRipple(Object& effect);
void buildSparkle(Object& effect);

} // namespace vantorel::tabletennis
