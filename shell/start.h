#pragma once

#include <vector>

#include "shell/game.h"

namespace vantorel {

/// Readies the running engine: installs the services, makes every scene known and asks for the hub.
void startShell(const std::vector<HubEntry>& entries);

} // namespace vantorel
