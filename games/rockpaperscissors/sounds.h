#pragma once

#include "engine/audio/sound.h"

namespace vantorel::rockpaperscissors {

/// A wooden tap for each count, in time with the fists coming down.
inline const Sound kCountSound{{{.wave = Wave::Triangle,
                                 .pitch = 880,
                                 .slideTo = 700,
                                 .seconds = 0.09f,
                                 .attack = 0.002f,
                                 .decay = 9},
                                {.wave = Wave::Noise,
                                 .seconds = 0.03f,
                                 .gain = 0.5f,
                                 .attack = 0.001f,
                                 .decay = 9,
                                 .lowPass = 3000,
                                 .highPass = 700}},
                               0.35f};

/// The hands open: a quick rush of air and a bright note.
inline const Sound kShowSound{{{.wave = Wave::Noise,
                                .seconds = 0.16f,
                                .gain = 0.6f,
                                .attack = 0.02f,
                                .decay = 4,
                                .lowPass = 4000,
                                .highPass = 900},
                               {.wave = Wave::Triangle,
                                .pitch = 523,
                                .slideTo = 784,
                                .at = 0.05f,
                                .seconds = 0.14f,
                                .decay = 5}},
                              0.35f};

/// The same hand twice: a splash and two notes that bounce off each other.
inline const Sound kTieSound{
    together({{{.wave = Wave::Noise,
                .at = 0.08f,
                .seconds = 0.45f,
                .gain = 0.55f,
                .attack = 0.003f,
                .decay = 4,
                .lowPass = 7000,
                .highPass = 2500}},
              tune({.wave = Wave::Triangle, .at = 0.1f, .seconds = 0.2f, .decay = 4}, "A5 A4 A5",
                   0.09f)}),
    0.35f};

} // namespace vantorel::rockpaperscissors
