/*
 * Checks that a shadow is still moved and scaled while it and its ball are both inactive.
 */
#include <gtest/gtest.h>

#include "games/common/ball_shadow.h"

namespace vantorel {
namespace {

TEST(BallShadow, KeepsToItsBallEvenWhileEitherIsHidden) {
    Engine run;
    Object& ball = scene().create({.at = {1, 2}});
    auto& caster = scene().add<Pool_BallShadow>(
        {.balls = {ball}, .shadowPrefab = [](Object&) {}, .shadowOffset = {0.5f, 0, 3}});
    run.frame();
    const Object& shadow = *caster.shadows.at(0);

    caster.DeactivateShadow();
    ball.setPosition(Vec3{4, 5, 6});
    ball.setScale(0.7f);
    ball.setActive(false);
    run.frame();
    EXPECT_FALSE(shadow.active());
    // The z stays at 3, from the ball's 0 plus the offset's 3 at the start; following the ball's 6
    // would give 9.
    EXPECT_EQ(shadow.position3(), Vec3(4.5f, 5, 3));
    EXPECT_EQ(shadow.scale(), Vec2(0.7f));
    caster.EnableShadow();
    EXPECT_TRUE(shadow.active());
}

} // namespace
} // namespace vantorel
