/*
 * Synthesised sounds for play on the table: impacts are short voices given by pitch or noise, and
 * the goal sound layers two tunes.
 */
#pragma once

#include "engine/audio/sound.h"

namespace vantorel::airhockey {

// The tone slides from 820 down to 560 over 0.09 s, while the noise lasts 0.03 s, so the click
// ends while the tone still falls.
inline const Sound kMalletSound{
    {{.pitch = 820, .slideTo = 560, .seconds = 0.09f, .attack = 0.001f, .decay = 9},
     {.wave = Wave::Noise, .seconds = 0.03f, .attack = 0.001f, .decay = 9, .lowPass = 5000}},
    0.5f};

// Lower than the mallet's tone and without its noise, so the two impacts can be told apart.
inline const Sound kRimSound{{{.wave = Wave::Triangle,
                               .pitch = 300,
                               .slideTo = 220,
                               .seconds = 0.1f,
                               .attack = 0.001f,
                               .decay = 9}},
                             0.35f};

/// The puck rattles into the slot, and a horn sounds.
inline const Sound kGoalSound{
    together({tune({.seconds = 0.08f, .attack = 0.001f, .decay = 8}, "D4 A3 F3", 0.05f),
              tune({.wave = Wave::Saw,
                    .at = 0.15f,
                    .seconds = 0.7f,
                    .gain = 0.4f,
                    .attack = 0.03f,
                    .decay = 2,
                    .lowPass = 1600},
                   "F4 A4 C5", 0.01f)}),
    0.5f};

} // namespace vantorel::airhockey
