#pragma once

#include <span>
#include <string>

#include "engine/audio/levels.h"
#include "engine/audio/tape.h"

namespace vantorel {

/// Writes mono samples at `kSampleRate` as a 16-bit WAV file.
void writeWav(const std::string& path, std::span<const float> samples);

/// A tape's levels as fields of a JSON object, each led by a comma: its peak, RMS and loudness, how
/// long it sounds, the loudest moment of the sum before the limiter, and the sounds heard.
std::string levelFields(const Tape& tape);

} // namespace vantorel
