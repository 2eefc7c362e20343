#pragma once

#include "shell/game.h"

namespace vantorel::carbump {

inline constexpr Game kGame{.name = "carbump",
                            .title = "Car bump",
                            .firstScene = "MainMenu_CarBump",
                            .colour = rgb(0xB8C4D9)};

} // namespace vantorel::carbump
