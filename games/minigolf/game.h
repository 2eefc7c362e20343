/*
 * Describes the game to the shell in one constant, including the function that defines its scenes.
 */
#pragma once

#include "shell/game.h"

namespace vantorel::Minigolf {

void defineScenes(Scene& scene);

inline constexpr Game kGame{.name = "minigolf",
                            .title = "Mini golf",
                            .firstScene = "MenuGolf",
                            .colour = rgb(0x9BE37B),
                            .defineScenes = defineScenes};

} // namespace vantorel::Minigolf
