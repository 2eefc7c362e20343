#pragma once

#include "shell/game.h"

namespace vantorel::frozenbeaks {

inline constexpr Game kGame{.name = "frozenbeaks",
                            .title = "Frozen beaks",
                            .firstScene = "FrozenBeaks",
                            .colour = rgb(0xC9ECFF)};

} // namespace vantorel::frozenbeaks
