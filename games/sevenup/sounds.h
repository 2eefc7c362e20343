#pragma once

#include "engine/audio/sound.h"

namespace vantorel::sevenup {

/// A chip laid on the table: a short clack with a ring under it.
inline const Sound kBetSound{{{.wave = Wave::Noise,
                               .seconds = 0.05f,
                               .gain = 0.5f,
                               .attack = 0.001f,
                               .decay = 9,
                               .lowPass = 4200,
                               .highPass = 900},
                              {.wave = Wave::Triangle,
                               .pitch = 1320,
                               .slideTo = 1180,
                               .at = 0.01f,
                               .seconds = 0.12f,
                               .attack = 0.002f,
                               .decay = 6}},
                             0.3f};

/// The clock ticks over to each second while bets are open.
inline const Sound kTickSound{
    {{.wave = Wave::Triangle, .pitch = 1560, .seconds = 0.05f, .attack = 0.001f, .decay = 10}},
    0.25f};

/// An exact seven: a run up and a bright chord.
inline const Sound kJackpotSound{
    together({tune({.wave = Wave::Triangle, .seconds = 0.18f}, "C5 E5 G5 C6", 0.07f),
              tune({.at = 0.28f, .seconds = 0.5f, .decay = 3}, "E6", 0.0f),
              tune({.at = 0.28f, .seconds = 0.5f, .decay = 3}, "G5", 0.0f)}),
    0.45f};

} // namespace vantorel::sevenup
