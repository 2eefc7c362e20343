/*
 * Describes the game to the shell: its names, colour and first scene, and the function that
 * registers its scenes.
 */
#pragma once

#include "shell/game.h"

namespace vantorel::soccer {

void defineScenes(Scene& scene);

inline constexpr Game kGame{.name = "soccer",
                            .title = "Finger soccer",
                            .firstScene = "Menu_Soccer",
                            .colour = rgb(0x5FD68A),
                            .defineScenes = defineScenes};

} // namespace vantorel::soccer
