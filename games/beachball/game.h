/*
 * Describes the game to the shell in one constant; `defineScenes` is declared first because the
 * constant points to it.
 */
#pragma once

#include "shell/game.h"

namespace vantorel::BeachBallGame {

void defineScenes(Scene& scene);

inline constexpr Game kGame{.name = "beachball",
                            .title = "Beach ball",
                            .firstScene = "MenuBeachBall",
                            .colour = rgb(0x7FE0E0),
                            .defineScenes = defineScenes};

} // namespace vantorel::BeachBallGame
