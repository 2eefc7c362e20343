/*
 * Describes the game to the shell: its name, title, colour and first scene, and the function that
 * defines its scenes.
 */
#pragma once

#include "shell/game.h"

namespace vantorel::trickycups {

void defineScenes(Scene& scene);

inline constexpr Game kGame{.name = "trickycups",
                            .title = "Tricky cups",
                            .firstScene = "Menu_TrickyCups",
                            .colour = rgb(0xFFC2E2),
                            .defineScenes = defineScenes};

} // namespace vantorel::trickycups
