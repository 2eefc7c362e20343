#pragma once

#include "shell/game.h"

namespace vantorel::conquest {

inline constexpr Game kGame{.name = "conquest",
                            .title = "Territory conquest",
                            .firstScene = "Menu_Conquora",
                            .colour = rgb(0xFFDFA3)};

} // namespace vantorel::conquest
