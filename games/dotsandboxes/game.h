#pragma once

#include "shell/game.h"

namespace vantorel::dotsandboxes {

inline constexpr Game kGame{.name = "dotsandboxes",
                            .title = "Dots and boxes",
                            .firstScene = "Menu_DotAndBox",
                            .colour = rgb(0xFFE9A8)};

} // namespace vantorel::dotsandboxes
