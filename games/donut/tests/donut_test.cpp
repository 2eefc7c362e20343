#include <gtest/gtest.h>

#include "games/donut/game.h"
#include "games/donut/match.h"
#include "tools/rig/rig.h"

namespace vantorel::donut {
namespace {

class DonutTest : public testing::Test {
protected:
    static GameManagerDonut& match() { return *GameManagerDonut::Instance; }
    Rig rig{kGame};
};

TEST_F(DonutTest, Placeholder) {
    rig.enter(kGame, Mode::Two);
    EXPECT_EQ(match().gameState, GAMESTATE::COUNTDOWN);
}

} // namespace
} // namespace vantorel::donut
