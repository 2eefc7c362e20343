/*
 * Describes the game to the shell: its name, title, colour and first scene, and the function that
 * defines its scenes.
 */
#pragma once

#include "shell/game.h"

namespace vantorel::conquest {

void defineScenes(Scene& scene);

inline constexpr Game kGame{.name = "conquest",
                            .title = "Territory conquest",
                            .firstScene = "Menu_Conquora",
                            .colour = rgb(0xFFDFA3),
                            .defineScenes = defineScenes};

} // namespace vantorel::conquest
