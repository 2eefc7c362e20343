/*
 * Describes the game to the shell: its name, title, colour, first scene and the function that
 * defines its scenes.
 */
#pragma once

#include "shell/game.h"

namespace vantorel::memorycards {

void defineScenes(Scene& scene);

inline constexpr Game kGame{.name = "memorycards",
                            .title = "Memory cards",
                            .firstScene = "Menu_MemoryGame",
                            .colour = rgb(0xC7A6FF),
                            .defineScenes = defineScenes};

} // namespace vantorel::memorycards
