/*
 * Describes the sheep fight to the shell: its name, title, colour, first scene and the function
 * that defines its scenes.
 */
#pragma once

#include "shell/game.h"

namespace vantorel::sheepfight {

void defineScenes(Scene& scene);

inline constexpr Game kGame{.name = "sheepfight",
                            .title = "Sheep fight",
                            .firstScene = "Lobby_SheepFight",
                            .colour = rgb(0x3DD68C),
                            .defineScenes = defineScenes};

} // namespace vantorel::sheepfight
