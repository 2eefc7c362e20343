/*
 * Describes the game to the shell: its name, title, colour, first scene, and the function that
 * defines its scenes.
 */
#pragma once

#include "shell/game.h"

namespace vantorel::FourInARow {

void defineScenes(Scene& scene);

inline constexpr Game kGame{.name = "fourinarow",
                            .title = "Four in a row",
                            .firstScene = "Menu_4row",
                            .colour = rgb(0xFFB86B),
                            .defineScenes = defineScenes};

} // namespace vantorel::FourInARow
