#pragma once

#include "engine/audio/sound.h"

namespace vantorel::Tank {

/// A gun: a soft, low thump with a puff of air.
inline const Sound kShotSound{
    {{.pitch = 150, .slideTo = 60, .seconds = 0.14f, .attack = 0.002f, .decay = 7},
     {.wave = Wave::Noise,
      .seconds = 0.09f,
      .gain = 0.6f,
      .attack = 0.001f,
      .decay = 8,
      .lowPass = 1800,
      .highPass = 200}},
    0.32f};

/// A bullet puffs out: a short, dull pop.
inline const Sound kPuffSound{
    {{.wave = Wave::Noise, .seconds = 0.08f, .attack = 0.002f, .decay = 8, .lowPass = 900},
     {.pitch = 220, .slideTo = 120, .seconds = 0.06f, .gain = 0.5f, .decay = 9}},
    0.18f};

/// A tank is struck: a deep boom that rumbles away.
inline const Sound kHitSound{
    {{.wave = Wave::Noise, .seconds = 0.45f, .attack = 0.003f, .decay = 5, .lowPass = 700},
     {.pitch = 95, .slideTo = 38, .seconds = 0.4f, .gain = 0.9f, .attack = 0.003f, .decay = 5},
     {.wave = Wave::Triangle,
      .pitch = 420,
      .slideTo = 180,
      .seconds = 0.07f,
      .gain = 0.4f,
      .attack = 0.001f,
      .decay = 9}},
    0.5f};

/// A bullet on a rock: a bright clack.
inline const Sound kStoneSound{{{.wave = Wave::Triangle,
                                 .pitch = 1250,
                                 .slideTo = 820,
                                 .seconds = 0.06f,
                                 .attack = 0.001f,
                                 .decay = 10},
                                {.wave = Wave::Noise,
                                 .seconds = 0.03f,
                                 .gain = 0.5f,
                                 .attack = 0.001f,
                                 .decay = 10,
                                 .lowPass = 4500,
                                 .highPass = 900}},
                               0.3f};

} // namespace vantorel::Tank
