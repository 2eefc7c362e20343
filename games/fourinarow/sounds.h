#pragma once

#include "engine/audio/sound.h"

namespace vantorel::FourInARow {

/// A plastic disc lands, and settles with two small bounces.
inline const Sound kDropSound{
    {{.wave = Wave::Triangle,
      .pitch = 430,
      .slideTo = 330,
      .seconds = 0.09f,
      .attack = 0.001f,
      .decay = 8},
     {.wave = Wave::Noise, .seconds = 0.03f, .attack = 0.001f, .decay = 8, .lowPass = 4000},
     {.wave = Wave::Triangle,
      .pitch = 480,
      .at = 0.09f,
      .seconds = 0.06f,
      .gain = 0.4f,
      .attack = 0.001f,
      .decay = 8},
     {.wave = Wave::Triangle,
      .pitch = 520,
      .at = 0.15f,
      .seconds = 0.05f,
      .gain = 0.18f,
      .attack = 0.001f,
      .decay = 8}},
    0.7f};

} // namespace vantorel::FourInARow
