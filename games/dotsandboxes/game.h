/*
 * Describes the game to the shell: its name, title, colour, first scene and the function that
 * defines its scenes.
 */
#pragma once

#include "shell/game.h"

namespace vantorel::dotsandboxes {

void defineScenes(Scene& scene);

inline constexpr Game kGame{.name = "dotsandboxes",
                            .title = "Dots and boxes",
                            .firstScene = "Menu_DotAndBox",
                            .colour = rgb(0xFFE9A8),
                            .defineScenes = defineScenes};

} // namespace vantorel::dotsandboxes
