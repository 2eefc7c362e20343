#pragma once

#include "shell/game.h"

namespace vantorel::Yazzy {

inline constexpr Game kGame{
    .name = "yatzy", .title = "Yatzy", .firstScene = "Yazzy", .colour = rgb(0xFF8A80)};

} // namespace vantorel::Yazzy
