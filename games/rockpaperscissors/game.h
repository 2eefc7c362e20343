#pragma once

#include "shell/game.h"

namespace vantorel::rockpaperscissors {

inline constexpr Game kGame{.name = "rockpaperscissors",
                            .title = "Rock paper scissors",
                            .firstScene = "Menu_RPC",
                            .colour = rgb(0x8FE3C0)};

} // namespace vantorel::rockpaperscissors
