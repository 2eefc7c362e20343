/*
 * Describes the game as a constant entry, whose `defineScenes` registers by name each scene that
 * the menus load, `firstScene` included.
 */
#pragma once

#include "shell/game.h"

namespace vantorel::handslap {

void defineScenes(Scene& scene);

inline constexpr Game kGame{.name = "handslap",
                            .title = "Hand slap",
                            .firstScene = "StartScene_Handslap",
                            .colour = rgb(0xFFD966),
                            .defineScenes = defineScenes};

} // namespace vantorel::handslap
