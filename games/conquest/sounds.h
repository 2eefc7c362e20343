#pragma once

#include "engine/audio/sound.h"

namespace vantorel::conquest {

/// A country falls: a drum and a short, bright call of horns.
inline const Sound kCaptureSound{together({{{.wave = Wave::Noise,
                                             .seconds = 0.08f,
                                             .gain = 0.6f,
                                             .attack = 0.002f,
                                             .decay = 8,
                                             .lowPass = 900}},
                                           tune({.wave = Wave::Square,
                                                 .at = 0.03f,
                                                 .seconds = 0.14f,
                                                 .gain = 0.5f,
                                                 .attack = 0.01f,
                                                 .decay = 4,
                                                 .lowPass = 2600},
                                                "G5 C6", 0.09f)}),
                                 0.3f};

/// Two units meet: a short clash and a soft thud.
inline const Sound kClashSound{
    {{.wave = Wave::Noise,
      .seconds = 0.05f,
      .attack = 0.001f,
      .decay = 10,
      .lowPass = 5200,
      .highPass = 1500},
     {.wave = Wave::Triangle,
      .pitch = 880,
      .slideTo = 620,
      .seconds = 0.06f,
      .gain = 0.5f,
      .attack = 0.001f,
      .decay = 9},
     {.pitch = 160, .slideTo = 90, .seconds = 0.07f, .gain = 0.6f, .attack = 0.002f, .decay = 8}},
    0.16f};

} // namespace vantorel::conquest
