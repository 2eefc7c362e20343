/*
 * Describes the game in one constant: its name, title, colour, first scene and the function that
 * defines its scenes.
 */
#pragma once

#include "shell/game.h"

namespace vantorel::rockpaperscissors {

void defineScenes(Scene& scene);

inline constexpr Game kGame{.name = "rockpaperscissors",
                            .title = "Rock paper scissors",
                            .firstScene = "Menu_RPC",
                            .colour = rgb(0x8FE3C0),
                            .defineScenes = defineScenes};

} // namespace vantorel::rockpaperscissors
