#pragma once

#include "engine/audio/sound.h"

namespace vantorel::frozenbeaks {

/// A penguin tumbles into the hole: a falling whistle and a splash.
inline const Sound kFallSound{
    {{.wave = Wave::Triangle,
      .pitch = 880,
      .slideTo = 220,
      .seconds = 0.45f,
      .attack = 0.01f,
      .decay = 2},
     {.wave = Wave::Noise,
      .at = 0.38f,
      .seconds = 0.35f,
      .gain = 0.8f,
      .attack = 0.005f,
      .decay = 6,
      .lowPass = 2200,
      .highPass = 300},
     {.pitch = 180, .slideTo = 90, .at = 0.38f, .seconds = 0.2f, .gain = 0.5f, .decay = 7}},
    0.4f};

/// A fish is gulped down: two quick rising blips.
inline const Sound kGulpSound{
    {{.pitch = 420, .slideTo = 760, .seconds = 0.07f, .attack = 0.003f, .decay = 6},
     {.pitch = 560,
      .slideTo = 1040,
      .at = 0.07f,
      .seconds = 0.08f,
      .gain = 0.8f,
      .attack = 0.003f,
      .decay = 6}},
    0.3f};

/// A fish pops out of the water: a soft plop.
inline const Sound kPlopSound{
    {{.pitch = 300, .slideTo = 620, .seconds = 0.09f, .attack = 0.002f, .decay = 8},
     {.wave = Wave::Noise,
      .seconds = 0.06f,
      .gain = 0.3f,
      .attack = 0.002f,
      .decay = 9,
      .lowPass = 1500}},
    0.14f};

/// A sliding penguin bumps a wall: a dull, padded thud.
inline const Sound kBumpSound{
    {{.pitch = 140, .slideTo = 80, .seconds = 0.12f, .attack = 0.002f, .decay = 8},
     {.wave = Wave::Noise,
      .seconds = 0.05f,
      .gain = 0.4f,
      .attack = 0.001f,
      .decay = 10,
      .lowPass = 900}},
    0.25f};

} // namespace vantorel::frozenbeaks
