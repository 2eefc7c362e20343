#pragma once

#include "engine/audio/sound.h"

namespace vantorel::tictactoe {

/// Two quick strokes.
inline const Sound kCrossSound{
    tune({.wave = Wave::Triangle, .seconds = 0.12f, .decay = 7}, "G4 D5", 0.06f), 0.45f};

/// One round one.
inline const Sound kRingSound{{{.pitch = 330, .slideTo = 590, .seconds = 0.2f, .decay = 3}}, 0.45f};

} // namespace vantorel::tictactoe
