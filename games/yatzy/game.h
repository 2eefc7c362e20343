/*
 * Describes the game to the shell, from its name and colour to the function that defines its
 * scenes.
 */
#pragma once

#include "shell/game.h"

namespace vantorel::Yazzy {

void defineScenes(Scene& scene);

inline constexpr Game kGame{.name = "yatzy",
                            .title = "Yatzy",
                            .firstScene = "Yazzy",
                            .colour = rgb(0xFF8A80),
                            .defineScenes = defineScenes};

} // namespace vantorel::Yazzy
