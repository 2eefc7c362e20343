#include <gtest/gtest.h>

#include "games/sheepfight/game.h"
#include "tools/rig/rig.h"

namespace vantorel::sheepfight {
namespace {

TEST(SheepFight, Placeholder) { Rig rig{kGame}; }

} // namespace
} // namespace vantorel::sheepfight
