#pragma once

#include "services/local/providers.h"
#include "shell/game.h"

// What lies over every scene.
namespace vantorel {

/// The look of the local providers. The advertisements are for the games among `entries`.
local::Screens serviceScreens(const std::vector<HubEntry>& entries);

/// A share sheet for a device that has none. Like any other, it has the focus while it is up.
void showShareSheet(const Share& message);

} // namespace vantorel
