/*
 * Describes the donut game to the shell: its names, first scene, colour and the function that
 * builds its scenes.
 */
#pragma once

#include "shell/game.h"

namespace vantorel::donut {

void defineScenes(Scene& scene);

inline constexpr Game kGame{.name = "donut",
                            .title = "Donut",
                            .firstScene = "MainMenuDonut",
                            .colour = rgb(0xFFD9E8),
                            .defineScenes = defineScenes};

} // namespace vantorel::donut
