/*
 * Plays the game through a rig that supplies fingers and passes time, and checks what the scene
 * and the match then hold. Most tests call `begin`, then steer a mallet with `hold` or place the
 * puck directly. Points are given in table coordinates, with red's half below zero. The last test
 * adds a spare goal detector to a running match.
 */
#include <gtest/gtest.h>

#include "games/airhockey/game.h"
#include "games/airhockey/spare/goal_lines.h"
#include "games/airhockey/spare/mallets.h"
#include "tools/rig/rig.h"

namespace vantorel::airhockey {
namespace {

class AirHockey : public testing::Test {
protected:
    // Waits until play is under way. The first test enters by itself instead, because it needs
    // fingers down during the countdown.
    void begin(Mode mode) {
        rig.enter(kGame, mode);
        rig.wait(2.6);
    }
    // Looks the puck up at each call, since a lost puck is replaced by another object and a kept
    // reference would go stale.
    static Body& puck() { return scene().findTagged(kPuckTag)->get<Body>(); }
    static Vec2 mallet(Side side) { return scene().findTagged(malletTagOf(side))->position(); }
    static GameManager_Air& match() { return *GameManager_Air::instance; }
    // Puts a finger down, or moves one that is already down, and gives the mallet time to follow.
    void hold(int finger, Vec2 point) {
        rig.touch(finger, camera().toScreen(point));
        rig.wait(0.2);
    }

    Rig rig{kGame};
};

TEST_F(AirHockey, EachFingerMovesItsOwnMalletWhateverTheOtherDoes) {
    rig.enter(kGame, Mode::Two);
    hold(0, {-3, -7});
    hold(1, {2, 7});
    rig.wait(2.6);
    EXPECT_LT(distance(mallet(Side::Blue), {2, 7}), 0.01f)
        << "a finger put down during the countdown";
    rig.lift(0);
    hold(1, {9, 4});
    // The rim stops the mallet's centre at 4.6 - 1.15 = 3.45, though the finger is at 9; y is
    // within reach and stays 4.
    EXPECT_LT(distance(mallet(Side::Blue), {3.45f, 4}), 0.01f)
        << "stops at the rim, after the first finger lifted";
    hold(0, {3, -1});
    EXPECT_LT(distance(mallet(Side::Red), {-3, -7}), 0.01f) << "the neutral band moves nothing";
}

TEST_F(AirHockey, AgainstTheComputerTheMalletMustBePickedUp) {
    begin(Mode::Easy);
    const Vec2 start = mallet(Side::Red);
    // The finger lands 2 from the centre of a mallet of radius 1, so it misses. Sliding onto the
    // mallet afterwards must not pick it up; only the fresh touch below does.
    hold(0, start + Vec2{2, 0});
    hold(0, start + Vec2{0.5f, 0});
    EXPECT_EQ(mallet(Side::Red), start);
    rig.lift(0);
    hold(0, start);
    hold(0, {-2, -7});
    EXPECT_LT(distance(mallet(Side::Red), {-2, -7}), 0.01f);
}

TEST_F(AirHockey, AGoalFreezesTheTableForASecondAndThreeWin) {
    begin(Mode::Two);
    for (int goal = 1; goal <= 3; ++goal) {
        // From 7.5 the puck has 1.1 to go to the goal line at 8.6, and the slowed clock tells that
        // the goal was seen.
        puck().placeAtRest({0, 7.5f});
        puck().velocity = {0, 45};
        ASSERT_TRUE(rig.waitUntil([] { return clock().scale < 1; }, 1));
        EXPECT_LE(puck().speed(), 30.01f);
        // The two waits straddle one second: at 0.95 s the score is still the old one, and by 1.05
        // s it has risen.
        rig.wait(0.95);
        EXPECT_EQ(match().playerScore, goal - 1);
        rig.wait(0.1);
        EXPECT_EQ(match().playerScore, goal);
        EXPECT_EQ(puck().position(), Vec2(0, 2));
    }
    // A goal for the other side after the win must not count.
    match().UpdateScore(false);
    EXPECT_EQ(match().AIScore, 0);
    EXPECT_TRUE(rig.shows("RED WIN"));
    ASSERT_TRUE(rig.waitUntil([&] { return rig.atHub(); }, 1.5));
    EXPECT_EQ(rig.ads(), 1);
}

TEST_F(AirHockey, APuckThatLeavesTheTableIsReplacedEveryTime) {
    begin(Mode::Hard);
    for (int time = 0; time < 3; ++time) {
        const Ref<Body> lost = puck();
        // At x = 8 the puck is beyond the side wall, which ends at 4.6 + 2.4 = 7.
        lost->placeAtRest({8, 0});
        rig.wait(0.05);
        // The reference turns false once its object is destroyed, and the count below shows that
        // exactly one puck took its place.
        EXPECT_FALSE(lost);
        EXPECT_EQ(scene().findAllTagged(kPuckTag).size(), 1u);
    }
}

TEST_F(AirHockey, TheComputerClearsAPuckFromEveryRestingPlace) {
    for (const Mode mode : {Mode::Easy, Mode::Normal, Mode::Hard}) {
        // Spots almost touching the rim: the puck's centre can reach x = 4.6 - 0.62 = 3.98, so
        // 3.97 leaves 0.01. They cover a corner, a side, the end wall and a place just past the
        // centre line.
        for (const Vec2 spot :
             {Vec2{3.47f, 7.47f}, Vec2{-3.97f, 3}, Vec2{2.3f, 7.97f}, Vec2{-3.97f, 0.05f}}) {
            begin(mode);
            puck().placeAtRest(spot);
            // Either a puck in red's half or a goal, which slows the clock, counts as cleared.
            EXPECT_TRUE(
                rig.waitUntil([] { return puck().position().y < 0 || clock().scale < 1; }, 40))
                << nameOf(mode) << " at " << spot.x << ", " << spot.y;
            rig.tapButton("Exit");
        }
    }
}

TEST_F(AirHockey, AGoalLineScoresOnceForOneSide) {
    begin(Mode::Two);
    // The line runs from x = -2 to 2 at y = 3, with its mirror at y = -3. The puck rests on each
    // for many physics steps, yet each may score once.
    scene().add<GoalRaycast>({.rayDistance = 4, .xValue = -2, .yValue = 3});
    puck().placeAtRest({0, 3});
    rig.wait(0.5);
    EXPECT_EQ(std::pair(match().playerScore, match().AIScore), std::pair(1, 0));
    puck().placeAtRest({0, -3});
    rig.wait(0.5);
    EXPECT_EQ(std::pair(match().playerScore, match().AIScore), std::pair(1, 1));
}

} // namespace
} // namespace vantorel::airhockey
