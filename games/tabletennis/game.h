/*
 * Describes table tennis to the shell: its title and colour, the scene that comes first and the
 * function that defines its scenes.
 */
#pragma once

#include "shell/game.h"

namespace vantorel::tabletennis {

void defineScenes(Scene& scene);

inline constexpr Game kGame{.name = "tabletennis",
                            .title = "Table tennis",
                            .firstScene = "menu_TableTenies",
                            .colour = rgb(0x6FC3FF),
                            .defineScenes = defineScenes};

} // namespace vantorel::tabletennis
