/*
 * Holds the game's entry for the shell; its first scene name is also the one the menu is defined
 * under.
 */
#pragma once

#include "shell/game.h"

namespace vantorel::carbump {

void defineScenes(Scene& scene);

inline constexpr Game kGame{.name = "carbump",
                            .title = "Car bump",
                            .firstScene = "MainMenu_CarBump",
                            .colour = rgb(0xB8C4D9),
                            .defineScenes = defineScenes};

} // namespace vantorel::carbump
