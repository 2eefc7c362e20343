#pragma once

#include "shell/game.h"

namespace vantorel::pool {

inline constexpr Game kGame{
    .name = "pool", .title = "Pool", .firstScene = "Pool_Menu", .colour = rgb(0x2FB872)};

} // namespace vantorel::pool
