#include <gtest/gtest.h>

#include "games/tank/game.h"
#include "tools/rig/rig.h"

namespace vantorel::Tank {
namespace {

TEST(Tank, Builds) {}

} // namespace
} // namespace vantorel::Tank
