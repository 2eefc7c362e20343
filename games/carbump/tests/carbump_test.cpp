#include <gtest/gtest.h>

#include "games/carbump/computer.h"
#include "games/carbump/game.h"
#include "games/carbump/match.h"
#include "tools/rig/rig.h"

namespace vantorel::carbump {
namespace {

TEST(CarBump, Starts) {
    Rig rig{kGame};
    rig.enter(kGame, Mode::Two);
    rig.wait(3);
    EXPECT_TRUE(Timer_Counter::instance->GameStart);
}

TEST(CarBump, Dbg) {
    Rig rig{kGame};
    rig.enter(kGame, Mode::Hard);
    rig.wait(3);
    auto& m = *GameManager_CarBump::instance;
    std::printf("mode %d bot %d running %d pos %f %f\n", int(m.botMode), m.bot->enabled(),
                m.bot->running(), m.blueCar->object().position().x,
                m.blueCar->object().position().y);
    rig.wait(3);
    std::printf("pos %f %f move %f %f\n", m.blueCar->object().position().x,
                m.blueCar->object().position().y, m.bot->moveBot.x, m.bot->moveBot.y);
}

} // namespace
} // namespace vantorel::carbump
