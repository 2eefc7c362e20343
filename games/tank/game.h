#pragma once

#include "shell/game.h"

namespace vantorel::Tank {

inline constexpr Game kGame{
    .name = "tank", .title = "Tank battle", .firstScene = "menu_TankGame", .colour = rgb(0xF2D9A4)};

} // namespace vantorel::Tank
