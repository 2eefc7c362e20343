#pragma once

#include <span>

namespace vantorel {

/// The level, in decibels of full scale, that stands for silence.
inline constexpr float kSilence = -80;

/// How loud mono samples at `kSampleRate` are, judged over the moments that sound, so that the
/// pauses between a game's sounds do not make it seem quiet. Those moments are the blocks of 0.4 s
/// (one every 0.1 s) that are louder than -70 and than a tenth of the energy of the rest.
struct Levels {
    /// The loudest sample, in decibels of full scale.
    float peak = kSilence;
    /// The root mean square of the moments that sound, in decibels of full scale.
    float rms = kSilence;
    /// Their loudness as the ear weighs it, which counts bass for less and presence for more: a
    /// full-scale sine of 1 kHz reads -3.
    float loudness = kSilence;
    /// How long they last, in seconds.
    double soundingSeconds = 0;
};

Levels levelsOf(std::span<const float> samples);

} // namespace vantorel
