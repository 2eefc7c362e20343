#pragma once

#include "shell/game.h"

namespace vantorel::BeachBallGame {

inline constexpr Game kGame{.name = "beachball",
                            .title = "Beach ball",
                            .firstScene = "MenuBeachBall",
                            .colour = rgb(0x7FE0E0)};

} // namespace vantorel::BeachBallGame
