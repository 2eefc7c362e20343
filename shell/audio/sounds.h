#pragma once

#include "engine/audio/sound.h"

// The sounds that every game may use.
namespace vantorel::sounds {

/// A button.
extern const Sound kClick;
/// The countdown's counts, and its start.
extern const Sound kBeep;
extern const Sound kWhistle;
/// A point or a round is won, or lost.
extern const Sound kPoint;
extern const Sound kMiss;
/// Something appears; something is put down; something flies by.
extern const Sound kPop;
extern const Sound kKnock;
extern const Sound kWhoosh;
/// The end of a match.
extern const Sound kWin;
extern const Sound kDraw;

} // namespace vantorel::sounds
