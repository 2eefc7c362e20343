#pragma once

#include "games/frog/match.h"

// What the stone carries round: four seasons, each with its flies and its hazards.
namespace vantorel::frog {

/// The flies and hazards ride between these distances from the stone's middle, all within both
/// tongues' reach.
inline constexpr float kNearestRide = 2.95f;
inline constexpr float kFarthestRide = 3.45f;
inline constexpr float kFlyRadius = 0.38f;
inline constexpr float kSharpRadius = 0.42f;

/// The environment `index`, 0 to 3, as a template that pops in on the stone.
Template environment(int index);

} // namespace vantorel::frog
