#pragma once

#include "engine/audio/sound.h"

namespace vantorel::trickycups {

/// A cup scrapes over the table.
inline const Sound kSlideSound{{{.wave = Wave::Noise,
                                 .seconds = 0.32f,
                                 .gain = 0.8f,
                                 .attack = 0.06f,
                                 .decay = 3,
                                 .lowPass = 2400,
                                 .highPass = 500},
                                {.wave = Wave::Triangle,
                                 .pitch = 180,
                                 .slideTo = 140,
                                 .seconds = 0.25f,
                                 .gain = 0.3f,
                                 .attack = 0.05f,
                                 .decay = 4}},
                               0.22f};

/// The coin rings as it lands under a cup.
inline const Sound kCoinSound{
    tune({.wave = Wave::Triangle, .seconds = 0.16f, .decay = 7}, "E6 B6", 0.05f), 0.18f};

/// The picked cups rise.
inline const Sound kRevealSound{{{.wave = Wave::Sine,
                                  .pitch = 300,
                                  .slideTo = 620,
                                  .seconds = 0.45f,
                                  .attack = 0.05f,
                                  .decay = 3},
                                 {.wave = Wave::Noise,
                                  .seconds = 0.4f,
                                  .gain = 0.35f,
                                  .attack = 0.1f,
                                  .decay = 3,
                                  .lowPass = 3000,
                                  .highPass = 800}},
                                0.3f};

/// Someone found the coin.
inline const Sound kRightSound{tune({.at = 0.4f, .seconds = 0.3f}, "C6 E6 G6", 0.08f), 0.35f};

} // namespace vantorel::trickycups
