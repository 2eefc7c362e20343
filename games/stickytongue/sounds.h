#pragma once

#include "engine/audio/sound.h"

namespace vantorel::stickytongue {

/// The wet part of a tongue's sound: filtered noise that dies away at `decay`.
inline Tone wetness(float seconds, float decay, float lowPass) {
    return {.wave = Wave::Noise,
            .seconds = seconds,
            .attack = 0.002f,
            .decay = decay,
            .lowPass = lowPass,
            .highPass = 200};
}

/// A catch: a slurp that rises, and a gulp.
inline const Sound kSlurp{
    {wetness(0.22f, 4, 1800),
     {.wave = Wave::Triangle,
      .pitch = 260,
      .slideTo = 620,
      .seconds = 0.2f,
      .gain = 0.7f,
      .decay = 3,
      .vibrato = 30,
      .vibratoDepth = 0.06f},
     {.pitch = 180, .slideTo = 110, .at = 0.18f, .seconds = 0.14f, .gain = 0.8f, .decay = 6}},
    0.4f};

/// A miss: the tongue slaps the water, and a low, sorry note.
inline const Sound kWrong{{wetness(0.08f, 8, 1200),
                           {.wave = Wave::Square,
                            .pitch = 196,
                            .slideTo = 140,
                            .at = 0.04f,
                            .seconds = 0.26f,
                            .gain = 0.45f,
                            .decay = 4,
                            .lowPass = 900}},
                          0.32f};

} // namespace vantorel::stickytongue
