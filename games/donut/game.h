#pragma once

#include "shell/game.h"

namespace vantorel::donut {

inline constexpr Game kGame{
    .name = "donut", .title = "Donut", .firstScene = "MainMenuDonut", .colour = rgb(0xFFD9E8)};

} // namespace vantorel::donut
