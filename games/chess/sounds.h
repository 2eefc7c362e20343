/*
 * Defines the sounds of lifting, moving, capturing and check as layers of short synthesised waves,
 * timed in seconds.
 */
#pragma once

#include "engine/audio/sound.h"

namespace vantorel::chess {

inline const Sound kLiftSound{
    {{.wave = Wave::Triangle, .pitch = 520, .slideTo = 640, .seconds = 0.06f, .decay = 7}}, 0.25f};

/// Felt slides over wood, and the piece is set down.
inline const Sound kMoveSound{
    {{.wave = Wave::Noise,
      .seconds = 0.2f,
      .gain = 0.5f,
      .attack = 0.06f,
      .decay = 2,
      .lowPass = 900},
     {.pitch = 240, .slideTo = 170, .at = 0.2f, .seconds = 0.11f, .attack = 0.001f, .decay = 8}},
    0.6f};

// The tone and the noise strike together, then a low knock at 0.2 sets the piece down, as in
// kMoveSound.
inline const Sound kCaptureSound{
    {{.pitch = 520, .slideTo = 300, .seconds = 0.1f, .attack = 0.001f, .decay = 8},
     {.wave = Wave::Noise, .seconds = 0.16f, .attack = 0.001f, .decay = 7, .lowPass = 3000},
     {.pitch = 200, .slideTo = 140, .at = 0.2f, .seconds = 0.14f, .attack = 0.001f, .decay = 7}},
    0.55f};

// Starts at 0.3, as the knock of kMoveSound ends at 0.2 + 0.11 = 0.31.
inline const Sound kCheckSound{
    tune({.wave = Wave::Triangle, .at = 0.3f, .seconds = 0.25f}, "A5 D#5", 0.12f), 0.35f};

} // namespace vantorel::chess
