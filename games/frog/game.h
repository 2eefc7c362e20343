#pragma once

#include "shell/game.h"

namespace vantorel::frog {

inline constexpr Game kGame{
    .name = "frog", .title = "Frog", .firstScene = "Menu_FogGame", .colour = rgb(0x8FE3F7)};

} // namespace vantorel::frog
