/*
 * Describes the game to the shell: the scene it opens with, and the function that defines its
 * scenes.
 */
#pragma once

#include "shell/game.h"

namespace vantorel::sevenup {

void defineScenes(Scene& scene);

inline constexpr Game kGame{.name = "sevenup",
                            .title = "7 up 7 down",
                            .firstScene = "Menu_7up",
                            .colour = rgb(0xB79CFF),
                            .defineScenes = defineScenes};

} // namespace vantorel::sevenup
