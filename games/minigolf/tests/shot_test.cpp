/*
 * Checks how a touch becomes a shot: the drawn aim, the speed that a pull gives, taps and
 * cancelled touches, and the computer's strength and choice of line.
 */
#include "games/minigolf/tests/fixture.h"

namespace vantorel::Minigolf {
namespace {

TEST_F(MiniGolf, TheBallFirstStrikesWhereTheLineEnds) {
    begin(Mode::Two);
    rig.touch(1, {400, 400});
    pull({-2, 1});
    ASSERT_EQ(shots().line2->points.size(), 2u);
    EXPECT_LT(distance(shots().line1->points[0], kRedEnd + Vec2{2, -1}), 0.01f)
        << "the finger on the ball aims, not the first one down";
    const Vec2 end = shots().line2->points[0];
    rig.lift(0);
    Vec2 last{};
    ASSERT_TRUE(rig.waitUntil([&] {
        // The shot leaves up and to the left, so a downward or rightward velocity means it has
        // bounced; last then holds the position seen just before the strike.
        if (ball().velocity.y < 0 || ball().velocity.x > 0) return true;
        last = ball().position();
        return false;
    }));
    EXPECT_LT(distance(last, end), 0.15f);
    EXPECT_TRUE(shots().line2->points.empty());
}

TEST_F(MiniGolf, StrengthGrowsWithThePullUpToEightUnits) {
    // The speed is 3.5 for each unit pulled: 2 gives 7, 8 gives 28, and 12 still gives 28.
    for (const auto& [units, speed] : {std::pair{2.0f, 7.0f}, {8, 28}, {12, 28}}) {
        begin(Mode::Two);
        shoot({0, -units});
        EXPECT_NEAR(ball().velocity.y, -speed, 0.01f);
    }
}

TEST_F(MiniGolf, ATapShootsWithTheAimFromBeforeItButACancelledTouchDoesNot) {
    begin(Mode::Two);
    pull({0, 2});
    input().cancelAll();
    rig.step(2);
    rig.liftAll();
    EXPECT_TRUE(match().activeTouch);
    EXPECT_TRUE(shots().line1->points.empty());

    rig.tap(camera().toScreen(kRedEnd + Vec2{2, 0}));
    rig.tap(ball().object());
    // The first tap only aims, 2 units to the right of the ball; the tap on the ball then shoots
    // the other way at about 2 * 3.5 = 7.
    EXPECT_NEAR(ball().velocity.x, -7, 0.5f);
}

TEST_F(MiniGolf, TheComputersLevelSetsItsStrength) {
    for (const auto& [mode, speed] :
         {std::pair{Mode::Easy, 10}, {Mode::Normal, 15}, {Mode::Hard, 20}}) {
        begin(mode);
        playTurn(false);
        ASSERT_TRUE(rig.waitUntil([] { return match().aiHit; }));
        EXPECT_NEAR(ball().speed(), speed, 0.01f);
    }
}

TEST_F(MiniGolf, TheComputerMirrorsItsLineByChanceExceptOnTwoPaths) {
    begin(Mode::Easy);
    const auto& path = scene().add<GolfPath>(std::vector<Vec2>{{0, 0}, {3, -4}, {6, -8}, {9, -12}});
    for (const auto& [name, expected] : std::map<std::string, std::set<int>>{
             {"PathMap1", {-60, 60}}, {"PathMap7", {66}}, {"PathMap8", {-15}}}) {
        path.object().name = name;
        std::set<int> hundredths;
        for (int shot = 0; shot < 16; ++shot) {
            const Vec2 way = shots().GetPathDirection(path);
            EXPECT_NEAR(way.y, -0.8f, 1e-4f);
            // The path's first leg, (3, -4), has the direction (0.6, -0.8), so x counts as 60 or,
            // mirrored, -60. Sixteen shots give both signs a chance to turn up.
            hundredths.insert(roundToEven(100 * way.x));
        }
        EXPECT_EQ(hundredths, expected) << name;
    }
}

} // namespace
} // namespace vantorel::Minigolf
