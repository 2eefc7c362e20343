/*
 * Describes the game to the shell as one constant: its names, first scene, colour and the function
 * that defines its scenes.
 */
#pragma once

#include "shell/game.h"

namespace vantorel::frog {

void defineScenes(Scene& scene);

inline constexpr Game kGame{.name = "frog",
                            .title = "Frog",
                            .firstScene = "Menu_FogGame",
                            .colour = rgb(0x8FE3F7),
                            .defineScenes = defineScenes};

} // namespace vantorel::frog
