#include <gtest/gtest.h>

#include "games/brokentiles/game.h"
#include "games/brokentiles/tile.h"
#include "tools/rig/rig.h"

namespace vantorel::BrokenTile {
namespace {

TEST(BrokenTiles, Builds) {
    Rig rig{kGame};
    rig.enter(kGame, Mode::Two);
    rig.wait(5);
    EXPECT_EQ(BrokenTile_TileGenerator::tilesArray.size(), 6u);
}

} // namespace
} // namespace vantorel::BrokenTile
