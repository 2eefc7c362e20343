#pragma once

#include "engine/audio/sound.h"

namespace vantorel::handslap {

/// A hand goes up to slap: a quick rush of air.
inline const Sound kSwingSound{{{.wave = Wave::Noise,
                                 .seconds = 0.22f,
                                 .attack = 0.08f,
                                 .decay = 4,
                                 .lowPass = 3200,
                                 .highPass = 600},
                                {.wave = Wave::Triangle,
                                 .pitch = 260,
                                 .slideTo = 420,
                                 .seconds = 0.18f,
                                 .gain = 0.3f,
                                 .attack = 0.05f,
                                 .decay = 4}},
                               0.3f};

/// A hand is snatched away: a short swish that falls.
inline const Sound kPullSound{{{.wave = Wave::Noise,
                                .seconds = 0.14f,
                                .attack = 0.01f,
                                .decay = 6,
                                .lowPass = 5000,
                                .highPass = 1200},
                               {.wave = Wave::Triangle,
                                .pitch = 700,
                                .slideTo = 380,
                                .seconds = 0.12f,
                                .gain = 0.35f,
                                .decay = 6}},
                              0.3f};

/// Skin on skin: a sharp crack over a dull thud.
inline const Sound kSlapSound{
    {{.wave = Wave::Noise,
      .seconds = 0.09f,
      .attack = 0.001f,
      .decay = 14,
      .lowPass = 9000,
      .highPass = 1400},
     {.wave = Wave::Noise,
      .seconds = 0.2f,
      .gain = 0.6f,
      .attack = 0.001f,
      .decay = 9,
      .lowPass = 1200},
     {.pitch = 170, .slideTo = 80, .seconds = 0.16f, .gain = 0.7f, .attack = 0.001f, .decay = 8}},
    0.6f};

/// The slap meets only the table, and the quick hand crows.
inline const Sound kDodgeSound{
    together({{{.wave = Wave::Triangle,
                .pitch = 200,
                .slideTo = 120,
                .seconds = 0.12f,
                .attack = 0.001f,
                .decay = 9}},
              tune({.wave = Wave::Triangle, .at = 0.06f, .seconds = 0.14f, .decay = 5}, "E5 A5",
                   0.08f)}),
    0.35f};

} // namespace vantorel::handslap
