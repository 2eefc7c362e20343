#pragma once

#include "games/ludo/dice.h"

// How the tokens and the dice look and sound.
namespace vantorel::ludo {

Template tokenTemplate(TokenType type);

/// A die under `parent`, which counts in pixels, with its arrow above it.
Dice_Ludo& addDie(Object& parent, Vec2 at);

} // namespace vantorel::ludo
