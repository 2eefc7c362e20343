#pragma once

#include "shell/game.h"

namespace vantorel::BrokenTile {

inline constexpr Game kGame{.name = "brokentiles",
                            .title = "Broken tiles",
                            .firstScene = "BrokenTiles",
                            .colour = rgb(0x7FB2FF)};

} // namespace vantorel::BrokenTile
