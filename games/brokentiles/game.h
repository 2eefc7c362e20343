/*
 * Describes this game to the shell: its name, title, colour, first scene and the function that
 * defines its scenes.
 */
#pragma once

#include "shell/game.h"

namespace vantorel::BrokenTile {

void defineScenes(Scene& scene);

inline constexpr Game kGame{.name = "brokentiles",
                            .title = "Broken tiles",
                            .firstScene = "BrokenTiles",
                            .colour = rgb(0x7FB2FF),
                            .defineScenes = defineScenes};

} // namespace vantorel::BrokenTile
