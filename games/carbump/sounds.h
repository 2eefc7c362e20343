#pragma once

#include "engine/audio/sound.h"

namespace vantorel::carbump {

/// A low engine's hum, as a loop: two tones overlap so that it never dips.
inline Sound engineHum(float pitch, float lowPass, float peak) {
    const Tone hum{.wave = Wave::Saw,
                   .pitch = pitch,
                   .seconds = 1,
                   .attack = 0.3f,
                   .decay = 0,
                   .lowPass = lowPass,
                   .vibrato = 9,
                   .vibratoDepth = 0.04f};
    Tone second = hum;
    second.at = 0.5f;
    return {{hum, second}, peak, 1};
}

inline const Sound kIdleEngine = engineHum(48, 260, 0.06f);
inline const Sound kDrivingEngine = engineHum(84, 520, 0.09f);

/// Rubber on rubber.
inline const Sound kHeadBump{
    {{.pitch = 330, .slideTo = 150, .seconds = 0.22f, .attack = 0.002f, .decay = 6},
     {.wave = Wave::Noise, .seconds = 0.05f, .gain = 0.5f, .decay = 9, .lowPass = 2500}},
    0.5f};

/// A car meets the stacked tyres.
inline const Sound kTyreThud{
    {{.wave = Wave::Triangle, .pitch = 130, .slideTo = 70, .seconds = 0.16f, .decay = 7},
     {.wave = Wave::Noise, .seconds = 0.08f, .gain = 0.6f, .decay = 8, .lowPass = 700}},
    0.4f};

/// A head drives into a body: a crunch and a clang.
inline const Sound kCrash{
    {{.wave = Wave::Noise, .seconds = 0.35f, .attack = 0.001f, .decay = 6, .lowPass = 3200},
     {.wave = Wave::Square,
      .pitch = 210,
      .slideTo = 80,
      .seconds = 0.25f,
      .gain = 0.4f,
      .decay = 6,
      .lowPass = 1500},
     {.pitch = 920, .at = 0.02f, .seconds = 0.4f, .gain = 0.3f, .decay = 5}},
    0.6f};

} // namespace vantorel::carbump
