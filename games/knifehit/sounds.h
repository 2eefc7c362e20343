#pragma once

#include "engine/audio/sound.h"

namespace vantorel::knifehit {

/// A knife leaves the hand: a short rush of air that rises.
inline const Sound kThrowSound{{{.wave = Wave::Noise,
                                 .seconds = 0.16f,
                                 .attack = 0.03f,
                                 .decay = 6,
                                 .lowPass = 4200,
                                 .highPass = 900},
                                {.wave = Wave::Triangle,
                                 .pitch = 380,
                                 .slideTo = 720,
                                 .seconds = 0.12f,
                                 .gain = 0.25f,
                                 .attack = 0.02f,
                                 .decay = 6}},
                               0.3f};

/// A blade bites into wood: a dry knock over a low thud.
inline const Sound kWoodSound{{{.wave = Wave::Noise,
                                .seconds = 0.07f,
                                .attack = 0.001f,
                                .decay = 16,
                                .lowPass = 2600,
                                .highPass = 300},
                               {.wave = Wave::Triangle,
                                .pitch = 190,
                                .slideTo = 110,
                                .seconds = 0.14f,
                                .attack = 0.001f,
                                .decay = 10}},
                              0.55f};

/// Steel on steel: a bright ring that dies quickly.
inline const Sound kClangSound{
    {{.wave = Wave::Noise, .seconds = 0.05f, .attack = 0.001f, .decay = 20, .highPass = 3000},
     {.pitch = 1760, .seconds = 0.35f, .gain = 0.5f, .attack = 0.001f, .decay = 9},
     {.pitch = 2637, .seconds = 0.3f, .gain = 0.3f, .attack = 0.001f, .decay = 11}},
    0.4f};

/// A stage is scored.
inline const Sound kStageSound{
    tune({.wave = Wave::Triangle, .seconds = 0.16f, .decay = 5}, "C5 E5 G5", 0.09f), 0.35f};

} // namespace vantorel::knifehit
