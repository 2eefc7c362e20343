#pragma once

#include <vector>

#include "shell/game.h"

namespace vantorel {

/// Every game, in the order of the hub.
std::vector<HubEntry> allGames();

} // namespace vantorel
