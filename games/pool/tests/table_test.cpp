/*
 * Checks the physics of the table with real shots: the break, the limit on power, the cushions,
 * the pockets and the guide line. Each test starts a two-player match, places the cue ball or
 * leaves the rack standing, shoots, and compares positions and speeds once the balls have rolled.
 * Several sweep over angles or distances, since a ball that slips through an edge does so only
 * from some of them.
 */
#include "games/pool/tests/fixture.h"

namespace vantorel::pool {
namespace {

TEST_F(Pool, ThePullThatFitsOnTheScreenBreaksTheRack) {
    begin(Mode::Two);
    std::vector<Vec2> racked;
    // The positions are copied before the shot, as the balls themselves are about to move.
    for (const Ref<Object>& ball : cue().balls) racked.push_back(ball->position());
    const Vec2 from = screenPoint(white().object());
    rig.drag(from, {from.x, screen().rect().min.y});
    settle();
    int scattered = 0;
    for (std::size_t i = 1; i < racked.size(); ++i)
        scattered += distance(cue().balls[i]->position(), racked[i]) > 4 * kBallRadius ? 1 : 0;
    EXPECT_GE(scattered, 8);
}

TEST_F(Pool, PullingBeyondFullPowerAddsNothing) {
    begin(Mode::Two);
    clearTable({0, 3});
    shoot({0, 11});
    EXPECT_NEAR(white().velocity.y * white().mass, 20, 0.01f);
}

TEST_F(Pool, AtFullPowerEveryBallStaysOnTheTableAndComesToRest) {
    for (const float angle : {0, 30, 60, 80, 84, 87, 90, 93, 96, 100, 135, 200, 265, 300}) {
        begin(Mode::Two);
        shootHardest(direction(angle));
        settle();
        for (const Ref<Object>& ball : cue().balls)
            EXPECT_TRUE(kCloth.grown(0.4f).contains(ball->position())) << angle;
    }
}

TEST_F(Pool, EveryPocketTakesTheHardestShot) {
    begin(Mode::Two);
    for (const Ref<Object>& pocket : cue().Pockets) {
        for (const float run : {1.0f, 1.15f, 1.3f, 1.45f}) {
            // Rounding drops small offsets before the sign is taken: a pocket at {2.3, 0.1} gives
            // {1, 0}, straight across, while a corner gives a diagonal.
            const Vec2 way = normalized(glm::sign(glm::round(pocket->position())));
            clearTable(pocket->position() - way * run);
            shootHardest(way);
            rig.wait(0.1);
            // The cue ball must already count as potted a tenth of a second after the shot, even
            // from the longest run.
            EXPECT_TRUE(match().shot.isWhite) << pocket->position().x << ", " << run;
            settle();
            EXPECT_EQ(white().position(), kCueSpot);
            EXPECT_EQ(white().object().scale(), Vec2(kBallScale));
        }
    }
}

TEST_F(Pool, ASlowBallComesOffACushionAndOneAlongItPassesTheSidePocket) {
    begin(Mode::Two);
    // The centre of a ball that all but touches the right cushion, with a gap of 0.01.
    const float onCushion = kCloth.max.x - kBallRadius - 0.01f;
    clearTable({onCushion - 0.1f, 2});
    white().velocity = {0.4f, 0};
    rig.wait(0.5);
    EXPECT_LT(white().velocity.x, -0.15f);

    clearTable({onCushion, -1.5f});
    white().velocity = {0, 3};
    rig.wait(3);
    EXPECT_GT(white().position().y, 1);
}

TEST_F(Pool, TheGuideEndsWhereTheBallsWillTouch) {
    begin(Mode::Two);
    clearTable({0, -1});
    const Body& target = put(BallColor::Blue, {0.2f, 2});
    hold({0, -6});
    EXPECT_NEAR(cue().slider->value(), 6, 0.01f);
    // The pull of 6 takes 5 * 6 from the 100 pixels per unit, and half the height is 1138 / (2 *
    // 70). At rest it is 1138 / 200 = 5.69, as checked at the end.
    EXPECT_NEAR(camera().size, 1138 / 140.0f, 0.01f);
    // The guide's first point is the centre of the cue ball at the moment of contact, so it lies
    // two radii from the target, and the line between them is the way the target will go.
    const Vec2 way = target.position() - cue().line2->points.at(0);
    EXPECT_NEAR(length(way), 2 * kBallRadius, 1e-3f);

    release();
    EXPECT_TRUE(cue().line2->points.empty());
    ASSERT_TRUE(rig.waitUntil([&] { return target.speed() > 0; }));
    EXPECT_NEAR(angleOf(target.velocity), angleOf(way), 2);
    EXPECT_TRUE(scene().find<Pool_Effect>());
    rig.wait(6);
    EXPECT_FALSE(scene().find<Pool_Effect>());
    EXPECT_NEAR(camera().size, 5.69f, 0.01f);
}

} // namespace
} // namespace vantorel::pool
