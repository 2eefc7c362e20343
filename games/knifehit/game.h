/*
 * Describes the game to the shell by its name, title, colour, opening scene and the function that
 * defines its scenes.
 */
#pragma once

#include "shell/game.h"

namespace vantorel::knifehit {

void defineScenes(Scene& scene);

inline constexpr Game kGame{.name = "knifehit",
                            .title = "Knife hit",
                            .firstScene = "Menu_Knifehit",
                            .colour = rgb(0xFFA98F),
                            .defineScenes = defineScenes};

} // namespace vantorel::knifehit
