#pragma once

#include "shell/game.h"

namespace vantorel::CarromGameAI {

inline constexpr Game kGame{
    .name = "carrom", .title = "Carrom", .firstScene = "MainMenu_Carom", .colour = rgb(0x9FD8CB)};

} // namespace vantorel::CarromGameAI
