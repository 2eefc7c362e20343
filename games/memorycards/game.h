#pragma once

#include "shell/game.h"

namespace vantorel::memorycards {

inline constexpr Game kGame{.name = "memorycards",
                            .title = "Memory cards",
                            .firstScene = "Menu_MemoryGame",
                            .colour = rgb(0xC7A6FF)};

} // namespace vantorel::memorycards
