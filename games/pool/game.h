/*
 * Describes pool to the shell in one constant record, which carries the function that defines its
 * scenes.
 */
#pragma once

#include "shell/game.h"

namespace vantorel::pool {

void defineScenes(Scene& scene);

inline constexpr Game kGame{.name = "pool",
                            .title = "Pool",
                            .firstScene = "Pool_Menu",
                            .colour = rgb(0x2FB872),
                            .defineScenes = defineScenes};

} // namespace vantorel::pool
