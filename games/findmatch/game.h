/*
 * Describes the game in the constant `kGame`: its name, title, colour, first scene and the
 * function that defines its scenes.
 */
#pragma once

#include "shell/game.h"

namespace vantorel::findmatch {

void defineScenes(Scene& scene);

inline constexpr Game kGame{.name = "findmatch",
                            .title = "Find match",
                            .firstScene = "Menu_Findmatch",
                            .colour = rgb(0x8FD0FF),
                            .defineScenes = defineScenes};

} // namespace vantorel::findmatch
