#pragma once

#include "engine/audio/sound.h"

namespace vantorel::donut {

/// Two soft donuts thud together.
inline const Sound kBumpSound{{{.wave = Wave::Sine,
                                .pitch = 180,
                                .slideTo = 110,
                                .seconds = 0.16f,
                                .attack = 0.002f,
                                .decay = 9},
                               {.wave = Wave::Noise,
                                .seconds = 0.07f,
                                .gain = 0.45f,
                                .attack = 0.001f,
                                .decay = 10,
                                .lowPass = 1800}},
                              0.45f};

/// A donut rolls out for good: a pop and a falling whistle.
inline const Sound kBurstSound{{{.wave = Wave::Noise,
                                 .seconds = 0.18f,
                                 .attack = 0.001f,
                                 .decay = 8,
                                 .lowPass = 4200,
                                 .highPass = 500},
                                {.wave = Wave::Triangle,
                                 .pitch = 880,
                                 .slideTo = 330,
                                 .seconds = 0.35f,
                                 .gain = 0.5f,
                                 .attack = 0.005f,
                                 .decay = 4}},
                               0.5f};

/// A beat of the round's count.
inline const Sound kCountBeep{{{.wave = Wave::Square,
                                .pitch = 660,
                                .seconds = 0.12f,
                                .gain = 0.4f,
                                .attack = 0.002f,
                                .decay = 10,
                                .lowPass = 3000}},
                              0.3f};

/// A dash: a short rush of air.
inline const Sound kDashSound{{{.wave = Wave::Noise,
                                .seconds = 0.14f,
                                .attack = 0.01f,
                                .decay = 7,
                                .lowPass = 3600,
                                .highPass = 700}},
                              0.25f};

} // namespace vantorel::donut
