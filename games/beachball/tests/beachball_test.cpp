/*
 * Plays the game through a rig that steps frames, waits in game time and sends touches, then
 * checks the score, the state and the objects in the scene. The rules for winning and for angles
 * are tested as plain functions; the rest enter the game from its menu and mostly place the ball
 * or set its velocity by hand, so that a case does not hang on a lucky shot. Where a refusal is
 * tested, the other reasons for it are ruled out first.
 */
#include <gtest/gtest.h>

#include "games/beachball/ball.h"
#include "games/beachball/game.h"
#include "games/beachball/match.h"
#include "games/beachball/spare/whirlpool_alternate.h"
#include "games/beachball/turret.h"
#include "tools/rig/rig.h"

namespace vantorel::BeachBallGame {
namespace {

class BeachBallTest : public testing::Test {
protected:
    static GameManagerBeachBall& match() { return scene().get<GameManagerBeachBall>(); }
    static Body& ball() { return scene().findTagged(kBallTag)->get<Body>(); }
    static PlayerShooting& turret(Side side) {
        for (PlayerShooting* found : scene().findAll<PlayerShooting>()) {
            // Blue's turret is the one whose `isPlayer1` is false, so one comparison serves both
            // sides.
            if (found->isPlayer1 == (side == Side::Red)) return *found;
        }
        throw std::runtime_error("no turret");
    }
    static int bullets() { return static_cast<int>(scene().findAllTagged(kBulletTag).size()); }
    static std::pair<int, int> score() { return {match().redScore, match().blueScore}; }
    // Touches are measured from the middle of the screen: a negative y is red's half, a positive
    // one blue's.
    static Vec2 half(Side side) { return {200, 500 * endOf(side)}; }

    /// Into a match, until play begins.
    void begin(Mode mode) {
        // Play starts only after a countdown, and no tap fires before then.
        rig.enter(kGame, mode);
        ASSERT_TRUE(rig.waitUntil([] { return match().gameState == GAMESTATE::GAME; }, 5));
    }
    /// Puts the ball into the goal at `end`.
    void shootInto(Side end) {
        // 4.4 from the middle is inside the goal, which runs from 4.1 to 4.5, and 1.5 to the side
        // keeps the ball clear of the turret. The steps that follow let the goal notice it.
        ball().placeAtRest({1.5f, (kWater.max.y - 0.1f) * endOf(end)});
        rig.step(3);
    }

    Rig rig{kGame};
};

TEST_F(BeachBallTest, ThreePointsWinOnlyWithALeadOfTwo) {
    // A win needs both parts of the rule: 2-0 has the lead but too few points, 3-2 the points but
    // not the lead, and 4-2 has both.
    const std::vector<std::tuple<int, int, std::optional<Side>>> cases{
        {2, 0, {}},        {3, 1, Side::Red},  {3, 2, {}}, {4, 2, Side::Red}, {5, 4, {}},
        {6, 4, Side::Red}, {1, 3, Side::Blue}, {4, 5, {}}, {5, 7, Side::Blue}};
    for (const auto& [red, blue, winner] : cases) {
        EXPECT_EQ(winnerOf(red, blue), winner) << red << "-" << blue;
    }
}

TEST_F(BeachBallTest, FiringWindowsWrapRoundTheBack) {
    // Both limits belong to the window. When the lower limit is above the upper, as with 140 and
    // -140, the window runs through the back: 180 wraps to -180, which is below -140. 400 wraps to
    // 40.
    EXPECT_TRUE(IsInRange(-40, -40, 40));
    EXPECT_FALSE(IsInRange(41, -40, 40));
    EXPECT_TRUE(IsInRange(180, 140, -140)) << "180 is -180";
    EXPECT_TRUE(IsInRange(-150, 140, -140));
    EXPECT_FALSE(IsInRange(100, 140, -140));
    EXPECT_TRUE(IsInRange(400, 0, 60)) << "wrapped first";
}

TEST_F(BeachBallTest, EachHalfFiresItsOwnTurretOnlyInItsWindowAndOnceASecond) {
    rig.enter(kGame, Mode::Two);
    // Out of the straight line between the turrets, so that the first two shots do not meet the
    // ball.
    ball().placeAtRest({2, 0.5f});
    ASSERT_TRUE(rig.waitUntil([] { return match().gameState == GAMESTATE::GAME; }, 5));
    // Both turrets are back where they started when play begins, each in its window.
    rig.touch(0, half(Side::Red));
    // Between two people every touch is looked at in the same frame, not just the first finger.
    rig.touch(1, half(Side::Blue));
    rig.step(2);
    EXPECT_EQ(bullets(), 2) << "two fingers at once";
    rig.liftAll();
    rig.tap(half(Side::Red));
    EXPECT_EQ(bullets(), 2) << "within a second of a shot";

    ASSERT_TRUE(rig.waitUntil([] { return !turret(Side::Red).inWindow(); }));
    // The lock after a shot lasts a second, so by now just the window can refuse the tap.
    rig.wait(1);
    rig.tap(half(Side::Red));
    EXPECT_FALSE(turret(Side::Red).isShooting) << "out of its window";
    EXPECT_FALSE(turret(Side::Red).highlightIndicator->activeSelf());
}

TEST_F(BeachBallTest, ATapOnTheBannerFiresNothing) {
    begin(Mode::Two);
    ASSERT_TRUE(rig.shows("Advertisement"));
    // In its window and not locked, the turret would fire for a tap in its half; what stops this
    // one is that it lands on the banner.
    ASSERT_TRUE(rig.waitUntil([] { return turret(Side::Red).inWindow(); }));
    rig.tap({0, -880});
    EXPECT_EQ(bullets(), 0);
    rig.tap(half(Side::Red));
    EXPECT_EQ(bullets(), 1);
}

TEST_F(BeachBallTest, AgainstTheComputerTheUpperHalfFiresNothing) {
    begin(Mode::Hard);
    // Out of the computer's window, so that it does not fire either.
    ball().placeAtRest({2, 3.5f});
    // From blue's turret at 3.9 the ball lies at (2, -0.4), which is a turret angle of about -101.
    // The window begins at -140, so the computer's aim never comes within its 5 or 10 degrees
    // there.
    for (int tap = 0; tap < 8; ++tap) {
        rig.tap(half(Side::Blue));
        rig.wait(0.5);
    }
    EXPECT_EQ(bullets(), 0);
    ASSERT_TRUE(rig.waitUntil([] { return turret(Side::Red).inWindow(); }));
    rig.tap(half(Side::Red));
    EXPECT_EQ(bullets(), 1);
}

TEST_F(BeachBallTest, TheComputerHitsTheBallWhereverItCanAim) {
    for (const Mode mode : {Mode::Easy, Mode::Hard}) {
        // Seen from blue's turret each spot lies inside its window; the furthest round, (0.8,
        // 2.2), is at about -155. The easy level fires in a fifth of the frames where it is lined
        // up, hence the generous wait.
        for (const Vec2 spot : {Vec2{0, 0}, Vec2{-2, -0.5f}, Vec2{2, -3.6f}, Vec2{0.8f, 2.2f}}) {
            begin(mode);
            ball().placeAtRest(spot);
            EXPECT_TRUE(rig.waitUntil([] { return ball().speed() > 0.5f; }, 6))
                << nameOf(mode) << " at " << spot.x << ", " << spot.y;
            rig.tapButton("Exit");
        }
    }
}

TEST_F(BeachBallTest, AShotBouncesOffTheWallsAndBurstsOnTheBall) {
    rig.enter(kGame, Mode::Two);
    ball().placeAtRest({-1.5f, 2});
    PlayerShooting& red = turret(Side::Red);
    // Turned clockwise, the barrel points to the right wall, away from the ball. `Shoot` is called
    // directly, so neither the countdown nor the window matters.
    red.object().setAngle(-30);
    red.Shoot();
    const Ref<Object> shot = scene().findTagged(kBulletTag);
    ASSERT_TRUE(rig.waitUntil([&] { return shot->get<Body>().velocity.x < 0; }, 2));
    rig.wait(0.3);
    EXPECT_TRUE(shot) << "still in play after the wall";
    // Just the part of the speed across the wall, 4 of the 8, is cut by the bounce, so most of it
    // remains.
    EXPECT_GT(shot->get<Body>().speed(), 7);

    ball().placeAtRest({0, -2});
    red.object().setAngle(0);
    red.Shoot();
    // A reference turns false once its object is destroyed, which is how the burst is seen below.
    const Ref<Object> second = scene().findAllTagged(kBulletTag).back();
    ASSERT_TRUE(rig.waitUntil([&] { return !second; }, 2));
    EXPECT_GT(ball().velocity.y, 1);
    EXPECT_TRUE(shot) << "the other shot is untouched";
}

TEST_F(BeachBallTest, TheBallLeavesThreeRipplesAMoveAndMoreAfterARest) {
    rig.enter(kGame, Mode::Two);
    const auto ripples = [] {
        int count = 0;
        // Ripples lie at the top of the scene, not under the ball, so they stay where they were
        // left.
        for (Object* top : scene().root().children()) count += top->name == "Ripple";
        return count;
    };
    ball().velocity = {3, 0};
    rig.wait(2);
    EXPECT_EQ(ripples(), 3);
    ASSERT_TRUE(rig.waitUntil([] { return ball().speed() < 0.1f; }, 10));
    rig.wait(4.5);
    EXPECT_EQ(ripples(), 0) << "each fades and goes";
    ball().velocity = {-3, 0};
    rig.wait(1);
    EXPECT_GT(ripples(), 0);
}

TEST_F(BeachBallTest, AGoalScoresOnceAndPlayResumesAfterThePause) {
    begin(Mode::Two);
    // A goal at blue's end is red's point.
    shootInto(Side::Blue);
    EXPECT_EQ(score(), std::pair(1, 0));
    EXPECT_EQ(match().gameState, GAMESTATE::RESET);
    // Out of the goal and back in while it shrinks.
    ball().placeAtRest({0, 3});
    // While the ball is shrinking, neither end may score again.
    rig.step(3);
    shootInto(Side::Red);
    shootInto(Side::Blue);
    EXPECT_EQ(score(), std::pair(1, 0));

    ASSERT_TRUE(rig.waitUntil([] { return match().gameState == GAMESTATE::COUNTING; }, 2.2));
    EXPECT_EQ(ball().position(), Vec2(0, 0));
    EXPECT_TRUE(rig.shows("Round 2"));
    // The two waits close in on the pause: still counting after 2.4 seconds, playing by 2.6.
    rig.wait(2.4);
    EXPECT_EQ(match().gameState, GAMESTATE::COUNTING);
    rig.wait(0.2);
    EXPECT_EQ(match().gameState, GAMESTATE::GAME);
}

TEST_F(BeachBallTest, AGoalInThePauseCancelsTheResumeBeforeIt) {
    begin(Mode::Two);
    shootInto(Side::Blue);
    ASSERT_TRUE(rig.waitUntil([] { return match().gameState == GAMESTATE::COUNTING; }, 2.2));
    // A stray shot pushes the ball in while the players wait.
    shootInto(Side::Red);
    EXPECT_EQ(score(), std::pair(1, 1));
    // Longer than the pause of about 2.5 seconds, so a resume left over from the first goal would
    // show here as play.
    rig.wait(2.7);
    EXPECT_EQ(match().gameState, GAMESTATE::COUNTING) << "the first pause would have ended";
    ASSERT_TRUE(rig.waitUntil([] { return match().gameState == GAMESTATE::GAME; }, 2));
}

TEST_F(BeachBallTest, TheWinningGoalEndsTheMatchOnce) {
    begin(Mode::Normal);
    for (int goal = 0; goal < 3; ++goal) {
        shootInto(Side::Blue);
        // After the third goal there is nothing to wait for, since the ball does not return.
        if (goal < 2) {
            ASSERT_TRUE(rig.waitUntil([] { return ball().object().get<BeachBall>().inPlay; }));
        }
    }
    EXPECT_EQ(match().gameState, GAMESTATE::GAMEOVER);
    EXPECT_TRUE(rig.shows("RED WIN"));
    rig.wait(1.2);
    EXPECT_FALSE(ball().object().scale().x > 0) << "the ball does not come back";
    shootInto(Side::Red);
    EXPECT_EQ(score(), std::pair(3, 0));
    ASSERT_TRUE(rig.waitUntil([&] { return rig.atHub(); }, 1));
    EXPECT_EQ(rig.ads(), 1);
    EXPECT_FALSE(BeachBallMenuManager::Instance);
}

TEST_F(BeachBallTest, LeavingMidPointLeavesNothingForTheNextMatch) {
    begin(Mode::Hard);
    shootInto(Side::Blue);
    // Leaves while the ball is away and the next round is still pending.
    rig.wait(0.5);
    rig.tapButton("Exit");
    EXPECT_TRUE(rig.atHub());
    EXPECT_FALSE(BeachBallMenuManager::Instance);
    rig.settle();
    rig.enter(kGame, Mode::Two);
    EXPECT_EQ(score(), std::pair(0, 0));
    EXPECT_EQ(match().gameState, GAMESTATE::COUNTING);
    // The match before was against the computer at the hard level; these values show that the
    // manager is a new one.
    EXPECT_FALSE(BeachBallMenuManager::Instance->Ai);
    EXPECT_EQ(BeachBallMenuManager::Instance->mode, GameMode::EASY);
}

TEST_F(BeachBallTest, TheOtherTrailMarksTheStartTheRunAheadAndTheStop) {
    rig.enter(kGame, Mode::Two);
    std::vector<Vec2> marks;
    Object& raft = scene().create({.at = {1, 1}});
    Body& body = raft.add<Body>({.drag = 1.5f});
    raft.add<WhirlpoolEffectAlternate>(
        {.prefabToInstantiate = [&](Object& mark) { marks.push_back(mark.position()); }});
    rig.wait(0.5);
    EXPECT_TRUE(marks.empty()) << "at rest";
    body.velocity = {2, 0};
    rig.step(3);
    // A speed of 2 passes both thresholds, 0.1 and 0.5, so the first two marks come almost
    // together.
    ASSERT_EQ(marks.size(), 2u);
    // At 2 of the full 10 the delay is 0.02 + 0.2 * 0.28 = 0.076 seconds, so the mark lies 2 *
    // 0.076 = 0.152 ahead; the tolerance allows for drag.
    EXPECT_NEAR(marks[1].x - marks[0].x, 2 * (0.02 + 0.2 * 0.28), 0.03) << "ahead, by its speed";
    ASSERT_TRUE(rig.waitUntil([&] { return marks.size() == 3; }, 5));
    EXPECT_LE(body.speed(), 0.1f);
}

} // namespace
} // namespace vantorel::BeachBallGame
