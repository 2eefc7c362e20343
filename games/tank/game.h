/*
 * Describes the tank battle in one constant, with its name, title, colour, first scene and the
 * function that defines its scenes, and names two further scenes.
 */
#pragma once

#include "shell/game.h"

namespace vantorel::Tank {

void defineScenes(Scene& scene);

inline constexpr Game kGame{.name = "tank",
                            .title = "Tank battle",
                            .firstScene = "menu_TankGame",
                            .colour = rgb(0xF2D9A4),
                            .defineScenes = defineScenes};

inline constexpr const char* kComputerScene = "TankGameAI";
inline constexpr const char* kTwoPlayerScene = "TankGamePVP";

} // namespace vantorel::Tank
