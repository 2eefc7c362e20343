/*
 * Describes checkers to the shell in one constant, which names the first scene and the function
 * that defines the scenes.
 */
#pragma once

#include "shell/game.h"

namespace vantorel::checkers {

void defineScenes(Scene& scene);

inline constexpr Game kGame{.name = "checkers",
                            .title = "Checkers",
                            .firstScene = "MainMenu_Checkers",
                            .colour = rgb(0xF2C48D),
                            .defineScenes = defineScenes};

} // namespace vantorel::checkers
