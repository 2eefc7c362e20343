/*
 * Describes air hockey to the shell: its names, first scene and colour, and the function that
 * defines its scenes.
 */
#pragma once

#include "shell/game.h"

namespace vantorel::airhockey {

void defineScenes(Scene& scene);

inline constexpr Game kGame{.name = "airhockey",
                            .title = "Air hockey",
                            .firstScene = "StartScene_Hockey",
                            .colour = rgb(0xDDF6FF),
                            .defineScenes = defineScenes};

} // namespace vantorel::airhockey
