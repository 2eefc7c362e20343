/*
 * Describes the game to the shell as one compile-time value, with defineScenes declared first so
 * that it can be named there.
 */
#pragma once

#include "shell/game.h"

namespace vantorel::SeaBattle {

void defineScenes(Scene& scene);

inline constexpr Game kGame{.name = "seabattle",
                            .title = "Sea battle",
                            .firstScene = "SeaBattle",
                            .colour = rgb(0x4FD3F7),
                            .defineScenes = defineScenes};

} // namespace vantorel::SeaBattle
