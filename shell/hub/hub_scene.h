/*
 * Declares the one function that builds the hub's scene.
 */
#pragma once

#include <vector>

#include "shell/game.h"

namespace vantorel {

void buildHub(Scene& scene, const std::vector<HubEntry>& entries);

} // namespace vantorel
