/*
 * Describes the game to the shell in one constant, which names its first scene and the function
 * that defines its scenes.
 */
#pragma once

#include "shell/game.h"

namespace vantorel::stickytongue {

void defineScenes(Scene& scene);

inline constexpr Game kGame{.name = "stickytongue",
                            .title = "Sticky tongue",
                            .firstScene = "BeFlyMenu",
                            .colour = rgb(0xD4F07A),
                            .defineScenes = defineScenes};

} // namespace vantorel::stickytongue
