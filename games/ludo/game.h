/*
 * Describes the game to the shell: its names, colour and first scene, and the function that
 * defines its scenes.
 */
#pragma once

#include "shell/game.h"

namespace vantorel::ludo {

void defineScenes(Scene& scene);

inline constexpr Game kGame{.name = "ludo",
                            .title = "Ludo",
                            .firstScene = "StartScene_ludo",
                            .colour = rgb(0xA8E6A1),
                            .defineScenes = defineScenes};

} // namespace vantorel::ludo
