#pragma once

#include "engine/engine.h"

// How a die looks and sounds, in every game that has one.
namespace vantorel {

/// The picture of a die that shows `number`, from 1 to 6.
inline std::string pictureOfFace(int number) { return fmt::format("common/die{}", number); }

/// The picture of a die that waits to be rolled.
inline constexpr const char* kUnrolledDie = "common/die_star";

/// The die rattles, and lands as its face shows.
inline const Sound kRollSound{
    together({tune({.wave = Wave::Triangle, .seconds = 0.05f, .attack = 0.001f, .decay = 9},
                   "A5 E5 B5 F5 - G5 D5 - A5 - - E4", 0.066f),
              tune({.wave = Wave::Noise,
                    .seconds = 0.03f,
                    .gain = 0.6f,
                    .attack = 0.001f,
                    .decay = 9,
                    .lowPass = 5000},
                   "A4 A4 A4 A4 - A4 A4 - A4 - - A4", 0.066f)}),
    0.4f};

} // namespace vantorel
