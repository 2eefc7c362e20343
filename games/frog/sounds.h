#pragma once

#include "engine/audio/sound.h"

namespace vantorel::frog {

/// The tongue flicks out: a wet swish that rises.
inline const Sound kSlurpSound{{{.wave = Wave::Noise,
                                 .seconds = 0.16f,
                                 .gain = 0.6f,
                                 .attack = 0.01f,
                                 .decay = 4,
                                 .lowPass = 3200,
                                 .highPass = 700},
                                {.wave = Wave::Sine,
                                 .pitch = 300,
                                 .slideTo = 900,
                                 .seconds = 0.12f,
                                 .gain = 0.5f,
                                 .attack = 0.005f,
                                 .decay = 5}},
                               0.3f};

/// A fly is caught: a gulp, then two bright notes.
inline const Sound kGulpSound{
    together({{{.wave = Wave::Sine, .pitch = 520, .slideTo = 180, .seconds = 0.1f, .decay = 7}},
              tune({.wave = Wave::Triangle, .at = 0.08f, .seconds = 0.16f, .decay = 5}, "E6 A6",
                   0.07f)}),
    0.32f};

/// A thorn: a low, buzzing bump that falls.
inline const Sound kOuchSound{{{.wave = Wave::Saw,
                                .pitch = 240,
                                .slideTo = 110,
                                .seconds = 0.28f,
                                .attack = 0.005f,
                                .decay = 4,
                                .lowPass = 1400},
                               {.wave = Wave::Noise,
                                .seconds = 0.06f,
                                .gain = 0.5f,
                                .attack = 0.001f,
                                .decay = 9,
                                .lowPass = 2500}},
                              0.42f};

} // namespace vantorel::frog
