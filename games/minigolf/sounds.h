/*
 * Describes the game's sounds as layers of tones and filtered noise, so no recordings are needed;
 * the scene hands their addresses to its audio sources, which is why they are constants that last
 * as long as the program.
 */
#pragma once

#include "engine/audio/sound.h"

namespace vantorel::Minigolf {

// Two layers that start together: a tone falling from 980 to 620 within 0.07 seconds, and a burst
// of noise that is over after 0.02. The wind further down overlaps its layers instead: they run
// from 0 to 3.4, from 1.5 to 4.7 and from 3.1 to 6.7 seconds, so one is still sounding when the
// next sets in.
inline const Sound kPuttSound{
    {{.pitch = 980, .slideTo = 620, .seconds = 0.07f, .attack = 0.001f, .decay = 9},
     {.wave = Wave::Noise, .seconds = 0.02f, .gain = 0.4f, .attack = 0.001f, .highPass = 1800}},
    0.4f};

/// The ball rattles in the cup, and a chime says that it counts.
inline const Sound kCupSound{
    together({tune({.wave = Wave::Triangle, .seconds = 0.06f, .attack = 0.001f, .decay = 9},
                   "E5 C5 A4 G4", 0.05f),
              tune({.at = 0.22f, .seconds = 0.35f, .gain = 0.7f}, "G5 C6 E6", 0.08f)}),
    0.5f};

/// Gusts that swell into one another.
inline const Sound kWindSound{{{.wave = Wave::Noise,
                                .seconds = 3.4f,
                                .attack = 1.4f,
                                .decay = 2,
                                .lowPass = 520,
                                .highPass = 140},
                               {.wave = Wave::Noise,
                                .at = 1.5f,
                                .seconds = 3.2f,
                                .gain = 0.7f,
                                .attack = 1.3f,
                                .decay = 2,
                                .lowPass = 900,
                                .highPass = 320},
                               {.wave = Wave::Noise,
                                .at = 3.1f,
                                .seconds = 3.6f,
                                .attack = 1.5f,
                                .decay = 2,
                                .lowPass = 650,
                                .highPass = 200}},
                              0.2f,
                              4.8f};

} // namespace vantorel::Minigolf
