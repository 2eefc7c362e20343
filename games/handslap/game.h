#pragma once

#include "shell/game.h"

namespace vantorel::handslap {

inline constexpr Game kGame{.name = "handslap",
                            .title = "Hand slap",
                            .firstScene = "StartScene_Handslap",
                            .colour = rgb(0xFFD966)};

} // namespace vantorel::handslap
