#pragma once

#include "engine/audio/sound.h"

namespace vantorel::tabletennis {

/// The ball on the table: a bright, hollow tick.
inline const Sound kBounceSound{
    {{.pitch = 1480, .slideTo = 1320, .seconds = 0.06f, .attack = 0.001f, .decay = 9},
     {.pitch = 2950, .seconds = 0.025f, .gain = 0.35f, .attack = 0.001f, .decay = 10}},
    0.36f};

/// The ball on rubber: lower, with a slap.
inline const Sound kStrikeSound{
    {{.pitch = 760, .slideTo = 610, .seconds = 0.08f, .attack = 0.001f, .decay = 9},
     {.wave = Wave::Triangle, .pitch = 250, .seconds = 0.05f, .gain = 0.4f, .decay = 8},
     {.wave = Wave::Noise, .seconds = 0.02f, .gain = 0.5f, .attack = 0.001f, .lowPass = 3500}},
    0.5f};

} // namespace vantorel::tabletennis
