#pragma once

#include "engine/audio/sound.h"

namespace vantorel::BeachBallGame {

/// A turret squirts out a shot.
inline const Sound kShotSound{{{.pitch = 520, .slideTo = 260, .seconds = 0.12f, .decay = 7},
                               {.wave = Wave::Noise,
                                .seconds = 0.09f,
                                .gain = 0.5f,
                                .attack = 0.002f,
                                .decay = 8,
                                .lowPass = 4000,
                                .highPass = 900}},
                              0.4f};

/// A shot bounces off the rubber ball.
inline const Sound kBallHitSound{{{.wave = Wave::Triangle,
                                   .pitch = 170,
                                   .slideTo = 250,
                                   .seconds = 0.22f,
                                   .attack = 0.003f,
                                   .decay = 5,
                                   .vibrato = 18,
                                   .vibratoDepth = 0.04f},
                                  {.wave = Wave::Noise,
                                   .seconds = 0.05f,
                                   .gain = 0.4f,
                                   .attack = 0.001f,
                                   .decay = 9,
                                   .lowPass = 2500}},
                                 0.45f};

/// A shot splashes against the side of the pool.
inline const Sound kWallSound{{{.wave = Wave::Noise,
                                .seconds = 0.12f,
                                .attack = 0.002f,
                                .decay = 8,
                                .lowPass = 3200,
                                .highPass = 700},
                               {.wave = Wave::Sine,
                                .pitch = 900,
                                .slideTo = 1300,
                                .seconds = 0.06f,
                                .gain = 0.3f,
                                .decay = 8}},
                              0.2f};

/// The ball splashes into a goal, and a little fanfare plays.
inline const Sound kGoalSound{
    together({{{.wave = Wave::Noise,
                .seconds = 0.5f,
                .gain = 0.7f,
                .attack = 0.01f,
                .decay = 4,
                .lowPass = 2600,
                .highPass = 300}},
              tune({.wave = Wave::Triangle, .at = 0.1f, .seconds = 0.22f, .decay = 4},
                   "C5 E5 G5 C6", 0.09f)}),
    0.4f};

} // namespace vantorel::BeachBallGame
