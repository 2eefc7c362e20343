/*
 * Builds the table's sounds from short tones and noise. Being inline, each is one object shared by
 * all the files that include it, so its address can be handed to an audio source as a clip.
 */
#pragma once

#include "engine/audio/sound.h"

namespace vantorel::pool {

/// Ball on ball. Quiet, as a break plays many at once.
inline const Sound kClickSound{
    {{.pitch = 2300, .slideTo = 1900, .seconds = 0.045f, .attack = 0.0005f, .decay = 10},
     {.pitch = 3500, .seconds = 0.025f, .gain = 0.5f, .attack = 0.0005f, .decay = 10},
     {.wave = Wave::Noise, .seconds = 0.012f, .gain = 0.5f, .attack = 0.0005f, .highPass = 1500}},
    0.22f};

// A low falling tone under muffled noise makes a dull thud, far below the click's 2300. Pool_Wall
// plays it only above a squared speed of 0.2.
inline const Sound kCushionSound{
    {{.pitch = 170, .slideTo = 105, .seconds = 0.12f, .attack = 0.002f, .decay = 8},
     {.wave = Wave::Noise, .seconds = 0.05f, .gain = 0.5f, .decay = 8, .lowPass = 700}},
    0.25f};

/// A ball drops, and rattles to rest.
inline const Sound kPocketSound{
    together({{{.pitch = 330, .slideTo = 120, .seconds = 0.2f, .attack = 0.002f, .decay = 6}},
              tune({.wave = Wave::Triangle,
                    .at = 0.17f,
                    .seconds = 0.07f,
                    .gain = 0.45f,
                    .attack = 0.001f,
                    .decay = 9},
                   "G3 E3 D3", 0.08f)}),
    0.5f};

// Two falling notes, six semitones apart. The low-pass takes the edge off the square wave's upper
// harmonics.
inline const Sound kFoulSound{
    tune({.wave = Wave::Square, .seconds = 0.24f, .attack = 0.01f, .decay = 2, .lowPass = 1100},
         "Eb3 A2", 0.17f),
    0.55f};

} // namespace vantorel::pool
