/*
 * Describes the game to the shell: its name, title and colour, its first scene and the function
 * that defines its scenes.
 */
#pragma once

#include "shell/game.h"

namespace vantorel::CarromGameAI {

void defineScenes(Scene& scene);

inline constexpr Game kGame{.name = "carrom",
                            .title = "Carrom",
                            .firstScene = "MainMenu_Carom",
                            .colour = rgb(0x9FD8CB),
                            .defineScenes = defineScenes};

} // namespace vantorel::CarromGameAI
