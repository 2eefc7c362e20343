#pragma once

#include "engine/audio/sound.h"

namespace vantorel::sheepfight {

/// A sheep sets off with a short bleat: a reedy, wavering tone.
inline const Sound kBleat{{{.wave = Wave::Saw,
                            .pitch = 470,
                            .slideTo = 420,
                            .seconds = 0.38f,
                            .attack = 0.03f,
                            .decay = 2,
                            .lowPass = 1500,
                            .vibrato = 24,
                            .vibratoDepth = 0.05f},
                           {.pitch = 940,
                            .slideTo = 840,
                            .seconds = 0.3f,
                            .gain = 0.25f,
                            .attack = 0.03f,
                            .decay = 3,
                            .vibrato = 24,
                            .vibratoDepth = 0.05f}},
                          0.22f};

/// Two woolly heads meet.
inline const Sound kHeadButt{
    {{.wave = Wave::Triangle, .pitch = 150, .slideTo = 80, .seconds = 0.16f, .decay = 8},
     {.wave = Wave::Noise, .seconds = 0.07f, .gain = 0.5f, .decay = 10, .lowPass = 900}},
    0.35f};

/// A sheep gets through: a bright two-note bell.
inline const Sound kScored{{{.pitch = 880, .seconds = 0.3f, .decay = 6},
                            {.pitch = 1320, .at = 0.09f, .seconds = 0.4f, .decay = 5},
                            {.wave = Wave::Triangle, .pitch = 440, .seconds = 0.3f, .gain = 0.4f}},
                           0.3f};

/// A lane is pressed.
inline const Sound kLanePress{
    {{.wave = Wave::Triangle, .pitch = 520, .slideTo = 700, .seconds = 0.08f, .decay = 8}}, 0.2f};

} // namespace vantorel::sheepfight
