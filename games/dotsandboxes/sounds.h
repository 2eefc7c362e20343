#pragma once

#include "engine/audio/sound.h"

namespace vantorel::dotsandboxes {

/// The stroke of a felt pen.
inline const Sound kLineSound{
    {{.wave = Wave::Noise,
      .seconds = 0.16f,
      .gain = 0.5f,
      .attack = 0.03f,
      .decay = 3,
      .lowPass = 4200,
      .highPass = 1500},
     {.wave = Wave::Triangle, .pitch = 290, .slideTo = 420, .seconds = 0.14f}},
    0.35f};

/// A pop and a chime, short enough to ring once for each box of a chain.
inline const Sound kBoxSound{
    together({{{.pitch = 300, .slideTo = 700, .seconds = 0.07f}},
              tune({.at = 0.04f, .seconds = 0.16f, .gain = 0.7f}, "E5 B5", 0.06f)}),
    0.45f};

} // namespace vantorel::dotsandboxes
