#pragma once

#include "engine/audio/sound.h"

namespace vantorel::BrokenTile {

/// The ice creaks and cracks under a foot.
inline const Sound kIceCrackSound{{{.wave = Wave::Noise,
                                    .seconds = 0.12f,
                                    .attack = 0.001f,
                                    .decay = 9,
                                    .lowPass = 6000,
                                    .highPass = 1800},
                                   {.wave = Wave::Triangle,
                                    .pitch = 1400,
                                    .slideTo = 700,
                                    .seconds = 0.08f,
                                    .gain = 0.4f,
                                    .attack = 0.001f,
                                    .decay = 10}},
                                  0.5f};

/// A tile gives way: a crunch, then the splash of the water under it.
inline const Sound kTileBrokeSound{{{.wave = Wave::Noise,
                                     .seconds = 0.25f,
                                     .attack = 0.001f,
                                     .decay = 6,
                                     .lowPass = 4200,
                                     .highPass = 600},
                                    {.wave = Wave::Noise,
                                     .at = 0.12f,
                                     .seconds = 0.45f,
                                     .gain = 0.6f,
                                     .attack = 0.02f,
                                     .decay = 3,
                                     .lowPass = 1500,
                                     .highPass = 200},
                                    {.wave = Wave::Sine,
                                     .pitch = 260,
                                     .slideTo = 90,
                                     .seconds = 0.3f,
                                     .gain = 0.5f,
                                     .attack = 0.005f,
                                     .decay = 5}},
                                   0.45f};

/// A player lands on the ice with a soft thud and a ring.
inline const Sound kPlaceIceSound{{{.wave = Wave::Sine,
                                    .pitch = 180,
                                    .slideTo = 110,
                                    .seconds = 0.18f,
                                    .attack = 0.002f,
                                    .decay = 7},
                                   {.wave = Wave::Triangle,
                                    .pitch = 1760,
                                    .seconds = 0.3f,
                                    .gain = 0.25f,
                                    .attack = 0.002f,
                                    .decay = 6}},
                                  0.4f};

/// The round's winner cheers.
inline const Sound kRoundWinSound{
    tune({.wave = Wave::Triangle, .seconds = 0.16f, .decay = 5}, "G5 C6 E6 G6", 0.08f), 0.35f};

/// The loser slides away down a falling whistle.
inline const Sound kLooseSound{{{.wave = Wave::Sine,
                                 .pitch = 900,
                                 .slideTo = 180,
                                 .seconds = 0.9f,
                                 .attack = 0.01f,
                                 .decay = 2,
                                 .vibrato = 7,
                                 .vibratoDepth = 0.03f}},
                               0.4f};

} // namespace vantorel::BrokenTile
