#pragma once

#include "games/minigolf/courses.h"
#include "games/minigolf/match.h"

namespace vantorel::Minigolf {

/// Builds every course and its path, all inactive.
std::vector<GolfMapInfo> addMaps(Scene& scene);

/// The wind that blows across the middle of whichever map is in play. It starts inactive.
Object& addWind(Scene& scene);

/// The scenery that stays the same round every map.
void addGarden(Scene& scene);

} // namespace vantorel::Minigolf
