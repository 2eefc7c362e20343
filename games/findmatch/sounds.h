#pragma once

#include "engine/audio/sound.h"

namespace vantorel::findmatch {

/// A card snapped off the deck.
inline const Sound kDealSound{{{.wave = Wave::Noise,
                                .seconds = 0.07f,
                                .gain = 0.8f,
                                .attack = 0.01f,
                                .decay = 6,
                                .lowPass = 7000,
                                .highPass = 2500},
                               {.wave = Wave::Triangle,
                                .pitch = 700,
                                .slideTo = 420,
                                .at = 0.03f,
                                .seconds = 0.04f,
                                .decay = 10}},
                              0.3f};

/// A card turned over: a faint swish, since every card of both sides turns down at once.
inline const Sound kFlipSound{{{.wave = Wave::Noise,
                                .seconds = 0.14f,
                                .gain = 0.7f,
                                .attack = 0.05f,
                                .decay = 3,
                                .lowPass = 5000,
                                .highPass = 1200}},
                              0.08f};

/// The card to find is turned up, or put away: a bright bell.
inline const Sound kTargetSound{
    tune({.wave = Wave::Sine, .seconds = 0.4f, .decay = 4}, "E5 A5", 0.09f), 0.35f};

/// A right answer rings up, a wrong one sinks.
inline const Sound kRightSound{tune({.wave = Wave::Triangle, .seconds = 0.2f}, "C6 G6", 0.07f),
                               0.35f};
inline const Sound kWrongSound{{{.wave = Wave::Square,
                                 .pitch = 220,
                                 .slideTo = 150,
                                 .seconds = 0.22f,
                                 .decay = 4,
                                 .lowPass = 1400}},
                               0.25f};

} // namespace vantorel::findmatch
