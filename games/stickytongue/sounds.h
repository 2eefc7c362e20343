#pragma once

#include "engine/audio/sound.h"

namespace vantorel::stickytongue {

/// A catch: a wet slurp that rises, and a gulp.
inline const Sound kSlurp{
    {{.wave = Wave::Noise,
      .seconds = 0.22f,
      .attack = 0.01f,
      .decay = 4,
      .lowPass = 1800,
      .highPass = 300},
     {.wave = Wave::Triangle,
      .pitch = 260,
      .slideTo = 620,
      .seconds = 0.2f,
      .gain = 0.7f,
      .decay = 3,
      .vibrato = 30,
      .vibratoDepth = 0.06f},
     {.pitch = 180, .slideTo = 110, .at = 0.18f, .seconds = 0.14f, .gain = 0.8f, .decay = 6}},
    0.5f};

/// A miss: the tongue slaps the water, and a low, sorry note.
inline const Sound kWrong{
    {{.wave = Wave::Noise, .seconds = 0.08f, .attack = 0.002f, .decay = 8, .lowPass = 1200},
     {.wave = Wave::Square,
      .pitch = 196,
      .slideTo = 140,
      .at = 0.04f,
      .seconds = 0.26f,
      .gain = 0.45f,
      .decay = 4,
      .lowPass = 900}},
    0.4f};

} // namespace vantorel::stickytongue
