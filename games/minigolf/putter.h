#pragma once

#include "games/minigolf/shot.h"

namespace vantorel::Minigolf {

/// Gives the shots what a player sees of them: the putter, the two lines, and a ring round a ball
/// that may be played.
void addPutter(Scene& scene, GolfSnooker& shots);

} // namespace vantorel::Minigolf
