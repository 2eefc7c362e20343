/*
 * Gives the shell a single constant that describes chess, with its opening scene and the function
 * that defines its scenes.
 */
#pragma once

#include "shell/game.h"

namespace vantorel::chess {

void defineScenes(Scene& scene);

inline constexpr Game kGame{.name = "chess",
                            .title = "Chess",
                            .firstScene = "Menu_Chess",
                            .colour = rgb(0x9C8CFF),
                            .defineScenes = defineScenes};

} // namespace vantorel::chess
