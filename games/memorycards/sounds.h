#pragma once

#include "engine/audio/sound.h"

namespace vantorel::memorycards {

/// The swish of a card, and the snap as it lands.
inline const Sound kFlipSound{{{.wave = Wave::Noise,
                                .seconds = 0.1f,
                                .gain = 0.7f,
                                .attack = 0.04f,
                                .decay = 3,
                                .lowPass = 6000,
                                .highPass = 1800},
                               {.wave = Wave::Triangle,
                                .pitch = 520,
                                .slideTo = 260,
                                .at = 0.07f,
                                .seconds = 0.05f,
                                .decay = 9}},
                              0.35f};

/// A chime that waits for the second card to show its face.
inline const Sound kPairSound{tune({.at = 0.2f, .seconds = 0.35f}, "G5 B5 D6 G6", 0.07f), 0.45f};

/// Two soft notes down, as the cards turn back.
inline const Sound kMismatchSound{tune({.wave = Wave::Triangle, .seconds = 0.18f}, "E4 C4", 0.11f),
                                  0.3f};

} // namespace vantorel::memorycards
