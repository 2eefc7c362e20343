/*
 * Drives a stick with simulated fingers and checks both its direction and the flag it sets on its
 * driver, through a hold, a drag, a release and a hiding.
 */
#include <gtest/gtest.h>

#include "games/common/fixed_joystick.h"

namespace vantorel {
namespace {

TEST(FixedJoystick, TellsItsDriverOfEveryHoldAndLettingGo) {
    Engine run;
    Object& canvas = addCanvas();
    auto& stick = canvas.child({.size = {200, 200}}).add<FixedJoystick>(StickOptions{.range = 50});
    auto& driver = scene().create().add<StickDriven>();
    stick.playerExample = driver;
    driver.PointerDown = true;

    // Half of the range of 50, hence the direction 0.5 upwards.
    input().fingerDown(0, {0, 25});
    run.frame();
    EXPECT_FALSE(driver.PointerDown);
    EXPECT_EQ(stick.direction(), Vec2(0, 0.5f));

    // Something else may stop the driver while the finger stays down; only a new hold restarts it.
    driver.PointerDown = true;
    // Twice the range, yet the direction's length stops at 1.
    input().fingerMove(0, {100, 0});
    run.frame();
    EXPECT_TRUE(driver.PointerDown);
    EXPECT_EQ(stick.direction(), Vec2(1, 0));

    input().fingerUp(0, {100, 0});
    run.frame();
    run.frame();
    EXPECT_TRUE(driver.PointerDown);
    EXPECT_EQ(stick.direction(), Vec2(0));

    // Cleared so that the final check can pass only if hiding the stick sets it again.
    driver.PointerDown = false;
    input().fingerDown(1, {-10, 0});
    run.frame();
    stick.object().setActive(false);
    run.frame();
    EXPECT_TRUE(driver.PointerDown) << "hiding the stick lets go of it";
}

} // namespace
} // namespace vantorel
