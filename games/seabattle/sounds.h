/*
 * Describes the game's sounds as constants, each a list of layers and one closing figure for the
 * sound as a whole. A layer is a tone that can slide in pitch, or noise shaped by filters. The
 * splash joins its own layers to a short tune that starts a quarter of a second in.
 */
#pragma once

#include "engine/audio/sound.h"

namespace vantorel::SeaBattle {

// The one sound here whose single tone just rises, from 380 to 620, where the launch falls.
inline const Sound kLiftSound{{{.pitch = 380, .slideTo = 620, .seconds = 0.09f}}, 0.3f};

/// A hull settles into the water.
inline const Sound kLaunchSound{
    {{.pitch = 260, .slideTo = 130, .seconds = 0.16f, .decay = 6},
     {.wave = Wave::Noise, .seconds = 0.25f, .gain = 0.5f, .attack = 0.03f, .lowPass = 1400}},
    0.4f};

/// A thud, and the whistle of the falling shell.
inline const Sound kCannonSound{
    {{.pitch = 170, .slideTo = 50, .seconds = 0.35f, .attack = 0.002f, .decay = 6},
     {.wave = Wave::Noise, .seconds = 0.3f, .attack = 0.002f, .decay = 8, .lowPass = 1800},
     {.pitch = 1500,
      .slideTo = 700,
      .at = 0.3f,
      .seconds = 0.85f,
      .gain = 0.07f,
      .attack = 0.3f,
      .decay = 0.5f}},
    0.55f};

// A long, low roar, a short burst of brighter noise, and a tone that sinks from 110 to 35.
inline const Sound kBlastSound{
    {{.wave = Wave::Noise, .seconds = 0.9f, .gain = 2, .attack = 0.002f, .lowPass = 700},
     {.wave = Wave::Noise, .seconds = 0.15f, .gain = 0.5f, .decay = 8, .lowPass = 4000},
     {.wave = Wave::Triangle, .pitch = 110, .slideTo = 35, .seconds = 0.6f}},
    0.65f};

/// A plop, the spray, and a few drops falling back.
inline const Sound kSplashSound{
    together({{{.pitch = 190, .slideTo = 520, .seconds = 0.12f, .gain = 0.7f},
               {.wave = Wave::Noise,
                .seconds = 0.6f,
                .attack = 0.03f,
                .decay = 4,
                .lowPass = 4500,
                .highPass = 700}},
              tune({.at = 0.25f, .seconds = 0.05f, .gain = 0.12f}, "E6 B5 G6", 0.09f)}),
    0.4f};

} // namespace vantorel::SeaBattle
