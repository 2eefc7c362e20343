/*
 * Describes the game in one constant; defineScenes registers the race under the same firstScene
 * name that is given there.
 */
#pragma once

#include "shell/game.h"

namespace vantorel::frozenbeaks {

void defineScenes(Scene& scene);

inline constexpr Game kGame{.name = "frozenbeaks",
                            .title = "Frozen beaks",
                            .firstScene = "FrozenBeaks",
                            .colour = rgb(0xC9ECFF),
                            .defineScenes = defineScenes};

} // namespace vantorel::frozenbeaks
