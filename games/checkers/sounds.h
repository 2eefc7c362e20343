#pragma once

#include "engine/audio/sound.h"

namespace vantorel::checkers {

inline const Sound kLiftSound{{{.pitch = 700, .slideTo = 880, .seconds = 0.05f, .decay = 8}}, 0.2f};

/// Wood slides over wood, and comes to rest with a tick.
inline const Sound kSlideSound{
    {{.wave = Wave::Noise, .seconds = 0.18f, .gain = 0.4f, .attack = 0.03f, .lowPass = 1400},
     {.pitch = 340, .slideTo = 240, .at = 0.17f, .seconds = 0.08f, .attack = 0.001f, .decay = 9}},
    0.55f};

/// Up, over, and down with a knock.
inline const Sound kJumpSound{
    {{.wave = Wave::Triangle, .pitch = 300, .slideTo = 620, .gain = 0.5f, .decay = 3},
     {.pitch = 280, .slideTo = 190, .at = 0.23f, .seconds = 0.1f, .attack = 0.001f, .decay = 8}},
    0.55f};

/// The taken piece clatters away.
inline const Sound kCaptureSound{
    tune({.wave = Wave::Triangle, .seconds = 0.07f, .attack = 0.001f, .decay = 9}, "B5 F#5 A5 D5",
         0.045f),
    0.45f};

inline const Sound kCrownSound{
    tune({.wave = Wave::Triangle, .seconds = 0.4f, .decay = 4}, "G4 C5 E5 G5 C6", 0.07f), 0.4f};

} // namespace vantorel::checkers
