/*
 * Describes the game to the shell: its name, title, first scene, colour and the function that
 * defines its scenes.
 */
#pragma once

#include "shell/game.h"

namespace vantorel::tictactoe {

void defineScenes(Scene& scene);

inline constexpr Game kGame{.name = "tictactoe",
                            .title = "Tic-tac-toe",
                            .firstScene = "MenuScene_TTT",
                            .colour = rgb(0xFFC93C),
                            .defineScenes = defineScenes};

} // namespace vantorel::tictactoe
