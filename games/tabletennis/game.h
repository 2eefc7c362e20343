#pragma once

#include "shell/game.h"

namespace vantorel::tabletennis {

inline constexpr Game kGame{.name = "tabletennis",
                            .title = "Table tennis",
                            .firstScene = "menu_TableTenies",
                            .colour = rgb(0x6FC3FF)};

} // namespace vantorel::tabletennis
