#pragma once

#include "shell/game.h"

namespace vantorel::Minigolf {

inline constexpr Game kGame{
    .name = "minigolf", .title = "Mini golf", .firstScene = "MenuGolf", .colour = rgb(0x9BE37B)};

} // namespace vantorel::Minigolf
