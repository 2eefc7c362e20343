/*
 * Plays the game through the rig with fingers on the screen and game time, then reads the match's
 * own state to check its rules. A test enters a match, and the fixture's helpers tap, steer and
 * wait for a shot or a turn to finish. The helpers reach the objects through
 * Tongue_Gamemanager::Instance, so they need the play scene to be running. Waits carry a time
 * limit, so a match that stalls fails its test instead of hanging it.
 */
#include <gtest/gtest.h>

#include "games/stickytongue/fly.h"
#include "games/stickytongue/game.h"
#include "games/stickytongue/match.h"
#include "games/stickytongue/tongue.h"
#include "tools/rig/rig.h"

namespace vantorel::stickytongue {
namespace {

// How far from the stick's middle steer puts the finger, in screen pixels: the direction {1, 0}
// touches 84 to its right.
constexpr float kStickRange = 84;
/// Well away from where the tests keep the fly.
constexpr Vec2 kFarAway{-2.5f, 2.5f};

class StickyTongue : public testing::Test {
protected:
    static Tongue_Gamemanager& match() { return *Tongue_Gamemanager::Instance; }
    static Object& fly() { return *match().fly; }
    static Object& frog(Side side) {
        return side == Side::Red ? *match().redFrog : *match().blueFrog;
    }
    static Tongue_TongueController& shooter(Side side) {
        return frog(side).get<Tongue_TongueController>();
    }
    static Object& tip(Side side) { return *shooter(side).tongueCol; }
    // activeTouch is true in either side's turn, so the side is compared as well: for red,
    // blueShoots() must be false.
    static bool turnOpen(Side side) {
        return match().activeTouch && match().blueShoots() == (side == Side::Blue);
    }
    static int& score(Side side) {
        return side == Side::Red ? match().redScore : match().blueScore;
    }
    // Each side has a finger of its own, so one can steer while the other taps. A test that lifts
    // finger 1 counts on blue's being 1.
    static int finger(Side side) { return static_cast<int>(side); }

    void begin(Mode mode) {
        rig.enter(kGame, mode);
        // Instance is tested first because turnOpen dereferences it. A failed ASSERT returns from
        // this helper alone, and the test that called it runs on.
        ASSERT_TRUE(
            rig.waitUntil([] { return Tongue_Gamemanager::Instance && turnOpen(Side::Red); }));
    }
    /// Touches the water at a point of the world, and lifts in the next frame.
    void tap(Vec2 at, int with = 0) {
        rig.touch(with, camera().toScreen(at));
        // The finger needs a frame in which it is down, and its lift another, or the game would
        // not see the two apart.
        rig.step();
        rig.lift(with);
        rig.step();
    }
    /// Shoots at a point, and waits for the shot to be settled.
    void shoot(Side side, Vec2 at) {
        tap(at, finger(side));
        ASSERT_TRUE(rig.waitUntil([side] { return shooter(side).tongueWork; }, 3));
    }
    void waitForTurn(Side side) {
        // The limit has to cover a whole turn of the computer: up to five shots, with pauses of 1
        // to 2 s between them.
        ASSERT_TRUE(rig.waitUntil([side] { return turnOpen(side); }, 20));
    }
    /// Holds that side's stick over in a direction.
    void steer(Side side, Vec2 direction) {
        const Object& stick = side == Side::Red ? *match().joyStick : *match().joyStick2;
        // The finger stays down after this returns, so the fly keeps going until the test lifts
        // it.
        rig.touch(finger(side), screenPoint(stick) + direction * kStickRange);
    }
    // Lasts in a two-player match, where nothing steers but the test. Against the computer the fly
    // moves during red's turn, so those tests aim with awayFromFly instead.
    static void placeFly(Vec2 at) { fly().get<Body>().placeAtRest(at); }
    /// The corner of the water furthest from the fly, for a sure miss.
    static Vec2 awayFromFly() {
        // A fly at (1, -2) gives (-2.5, 2.5). The point is at least 2.5 from the fly on both axes,
        // even when the fly is in the middle.
        const Vec2 at = fly().position();
        return {at.x > 0 ? kFarAway.x : -kFarAway.x, at.y > 0 ? -kFarAway.y : kFarAway.y};
    }

    Rig rig{kGame};
};

TEST_F(StickyTongue, TheMenusCarryTheModeAndALaterTwoPlayerMatchKeepsTheLevel) {
    // Normal comes just before Two so that the level left behind is 1. After Easy, a level wrongly
    // reset to 0 would look the same as one that was kept.
    for (const auto& [mode, computer, level] :
         {std::tuple{Mode::Hard, true, 2}, std::tuple{Mode::Easy, true, 0},
          std::tuple{Mode::Normal, true, 1}, std::tuple{Mode::Two, false, 1}}) {
        rig.enter(kGame, mode);
        rig.step();
        EXPECT_EQ(match().aiMode, computer) << nameOf(mode);
        EXPECT_EQ(match().difficulty, level) << nameOf(mode);
        rig.tapButton("Exit");
        rig.settle();
    }
    rig.open(kGame);
    rig.tapButton("Back");
    rig.step(2);
    EXPECT_TRUE(rig.atHub());
}

TEST_F(StickyTongue, PlayOpensForRedOnceItsFrogIsInAndATouchFromBeforeShootsNothing) {
    rig.enter(kGame, Mode::Two);
    rig.wait(1);
    EXPECT_FALSE(match().activeGame);
    // A finger put down during the countdown is still down when the turn opens.
    rig.touch(0, camera().toScreen(Vec2{1, 1}));
    ASSERT_TRUE(rig.waitUntil([] { return match().activeGame; }, 2));
    EXPECT_EQ(match().redScore, 8);
    EXPECT_EQ(match().blueScore, 8);
    // The scores go from 0 to 8 as play opens, which differs from the scores last popped for, so
    // both labels grow.
    rig.step(3);
    EXPECT_GT(match().redScoreText->object().parent()->scale().x, 1) << "both labels pop";
    EXPECT_GT(match().blueScoreText->object().parent()->scale().x, 1);

    ASSERT_TRUE(rig.waitUntil([] { return match().activeTouch; }, 1.5));
    EXPECT_EQ(frog(Side::Red).position(), (Vec2{0, -5.75f}));
    EXPECT_FALSE(frog(Side::Blue).active());
    // Time enough for the held finger to fire if it could. The lift then gets its own frame, so
    // that the next tap counts as a new touch.
    rig.wait(0.5);
    EXPECT_FALSE(shooter(Side::Red).tongue->active());
    rig.lift(0);
    rig.step();
    tap({1, 1});
    EXPECT_TRUE(shooter(Side::Red).tongue->active());
}

TEST_F(StickyTongue, AMissCostsTheShooterAPointAndATapWhileTheTongueIsOutIsUsedUp) {
    begin(Mode::Two);
    tap({2, 2});
    EXPECT_EQ(tip(Side::Red).position(), (Vec2{2, 2})) << "the tip goes where the finger is";
    tap({-2, 2});
    ASSERT_TRUE(rig.waitUntil([] { return shooter(Side::Red).tongueWork; }, 1));
    // Had the second tap been kept for later, its shot would show by now as a second one in the
    // count or a score of 6.
    rig.wait(0.5);
    EXPECT_EQ(match().ShootTongue, 1);
    EXPECT_EQ(match().redScore, 7);
    EXPECT_EQ(match().blueScore, 8);
    EXPECT_TRUE(turnOpen(Side::Red));
}

TEST_F(StickyTongue, ACatchCostsNothingAndTheFlyComesBackAsTheTurnPasses) {
    begin(Mode::Two);
    shoot(Side::Red, {0, 0});
    EXPECT_EQ(match().redScore, 8);
    EXPECT_FALSE(fly().active());
    EXPECT_FALSE(match().activeTouch) << "the fly rests after a catch";
    EXPECT_TRUE(scene().find("Caught fly"));

    ASSERT_TRUE(rig.waitUntil([] { return fly().active(); }, 1.1));
    EXPECT_TRUE(match().blueShoots());
    EXPECT_EQ(fly().position(), (Vec2{0, 0}));
    // Halfway through the 0.3 s of growth the scale is near 0.5. The next wait brings the total to
    // 0.35 s, just past its end.
    rig.wait(0.15);
    EXPECT_NEAR(fly().scale().x, 0.5f, 0.1f) << "it grows back in 0.3 s";
    rig.wait(0.2);
    EXPECT_EQ(fly().scale().x, 1);
    EXPECT_FALSE(scene().find("Caught fly"));

    // The side changes before shooting opens, so the frogs' places are checked once the turn is
    // open and the slide is over.
    waitForTurn(Side::Blue);
    EXPECT_EQ(frog(Side::Blue).position(), (Vec2{0, 5.75f}));
    EXPECT_FALSE(frog(Side::Red).active());
}

TEST_F(StickyTongue, AFifthShotPassesTheTurnAndACatchWithItStillBringsTheFlyBack) {
    begin(Mode::Two);
    placeFly({2, -2});
    for (int shot = 0; shot < 5; ++shot) shoot(Side::Red, kFarAway);
    EXPECT_EQ(match().redScore, 3);
    rig.wait(0.4);
    EXPECT_TRUE(match().blueShoots());
    EXPECT_EQ(fly().position(), (Vec2{0, 0})) << "back to the middle";

    // Blue catches the fly with its fifth shot: the turn passes once, and the fly comes back.
    waitForTurn(Side::Blue);
    for (int shot = 0; shot < 4; ++shot) shoot(Side::Blue, kFarAway);
    shoot(Side::Blue, {0, 0});
    // Four misses take 8 down to 4, and the catch is free.
    EXPECT_EQ(match().blueScore, 4);
    // A catch and a fifth shot each end a turn. If both passed it on here, the shot would come
    // straight back to blue.
    waitForTurn(Side::Red);
    EXPECT_TRUE(fly().active());
    shoot(Side::Red, fly().position());
    EXPECT_EQ(match().redScore, 3);
    EXPECT_FALSE(fly().active()) << "caught again";
}

TEST_F(StickyTongue, TheShotAimsAtItsOwnFingerNotAtTheOtherPlayersStick) {
    begin(Mode::Two);
    // Blue's thumb comes down on its stick in the same frame as red's tap, and so comes later.
    rig.touch(0, camera().toScreen(Vec2{1.5f, -1}));
    // No step separates the two touches, so one frame sees both. A shot that took the latest
    // finger would aim at the stick.
    steer(Side::Blue, {1, 0});
    rig.step();
    rig.lift(0);
    rig.step();
    EXPECT_EQ(tip(Side::Red).position(), (Vec2{1.5f, -1}));
}

TEST_F(StickyTongue, AFingerLeftOnTheWaterInTheComputersTurnDoesNotFireRedsFrog) {
    begin(Mode::Easy);
    // The aim is worked out afresh for each shot, since the computer moves the fly between them.
    for (int shot = 0; shot < 5; ++shot) shoot(Side::Red, awayFromFly());
    waitForTurn(Side::Blue);
    rig.touch(0, camera().toScreen(Vec2{-2, 2}));
    waitForTurn(Side::Red);
    const int before = match().redScore;
    rig.wait(0.5);
    EXPECT_FALSE(shooter(Side::Red).tongue->active());
    EXPECT_EQ(match().redScore, before);
}

TEST_F(StickyTongue, TheComputersTipLandsWithinItsLevelsReachOfTheFly) {
    for (const auto& [mode, reach] : {std::pair{Mode::Easy, 3.0f}, std::pair{Mode::Normal, 1.0f},
                                      std::pair{Mode::Hard, 0.5f}}) {
        begin(mode);
        for (int shot = 0; shot < 5; ++shot) shoot(Side::Red, awayFromFly());
        waitForTurn(Side::Blue);
        // The fly is not steered, so it stays where it was when the turn began.
        std::optional<double> back;
        int shots = 0;
        // The wait ends on a shot or on the end of the turn, and the next line tells which. Its 3
        // s outlast the longest pause.
        while (rig.waitUntil(
            [] { return shooter(Side::Blue).tongue->active() || !turnOpen(Side::Blue); }, 3)) {
            if (!turnOpen(Side::Blue)) break;
            const float bound = shooter(Side::Blue).flyOffset;
            const Vec2 off = tip(Side::Blue).position() - fly().position();
            EXPECT_LE(bound, reach) << nameOf(mode);
            if (mode != Mode::Hard) {
                EXPECT_EQ(bound, std::round(bound)) << nameOf(mode);
            }
            // The bound holds on each axis by itself: with a bound of 3, a tip that is (3, -3) off
            // passes, though it is about 4.2 away.
            EXPECT_LE(std::abs(off.x), bound + 1e-4f) << nameOf(mode);
            EXPECT_LE(std::abs(off.y), bound + 1e-4f) << nameOf(mode);
            // The first shot has no earlier one to measure its pause from. Later pauses run from
            // the moment the last shot was settled.
            if (back) {
                const double pause = clock().time() - *back;
                EXPECT_GE(pause, 1) << nameOf(mode);
                EXPECT_LE(pause, 2.05) << nameOf(mode);
            }
            ++shots;
            const int before = match().blueScore;
            ASSERT_TRUE(rig.waitUntil([] { return shooter(Side::Blue).tongueWork; }, 1));
            back = clock().time();
            // After a catch it shoots no more in this turn; after a miss it pays and goes on.
            if (match().blueScore == before) break;
            EXPECT_EQ(match().blueScore, before - 1);
        }
        EXPECT_GE(shots, 1) << nameOf(mode);
        EXPECT_LE(shots, 5) << nameOf(mode);
        rig.tapButton("Exit");
        rig.settle();
    }
}

TEST_F(StickyTongue, TheFlyFollowsTheStickInsideItsRectangleAndStopsWhenLetGo) {
    begin(Mode::Two);
    steer(Side::Blue, {1, 0});
    rig.wait(0.1);
    // At 12.5 units a second, 0.1 s gives 1.25, with some slack for whole frames.
    EXPECT_NEAR(fly().position().x, 12.5f * 0.1f, 0.3f);
    EXPECT_NEAR(fly().angle(), -90, 0.01f);
    rig.wait(1);
    const Object& boundary = *fly().get<Tongue_FlyController>().flyBoundary;
    EXPECT_NEAR(fly().position().x, boundary.scale().x / 2, 1e-3f) << "held at the edge";
    rig.lift(1);
    rig.wait(0.1);
    const Vec2 stopped = fly().position();
    rig.wait(0.3);
    EXPECT_EQ(fly().position(), stopped);
    EXPECT_EQ(fly().angle(), 0);

    // A stick that is hidden while it is held points nowhere.
    steer(Side::Blue, {0, 1});
    rig.step(2);
    // The fly was left at the right edge and is now steered up, so shots at the bottom left miss.
    // The fifth ends the turn while blue's finger is still on the stick.
    for (int shot = 0; shot < 5; ++shot) shoot(Side::Red, {-2.5f, -2.5f});
    rig.step(2);
    EXPECT_FALSE(match().joyStick2->active());
    EXPECT_EQ(match().joyStick2->get<FixedJoystick>().direction(), (Vec2{0, 0}));
}

TEST_F(StickyTongue, TheComputersFlyTakesANewHeadingAtItsLevelsPace) {
    for (const auto& [mode, interval] : {std::pair{Mode::Easy, 2.0}, std::pair{Mode::Hard, 0.5}}) {
        begin(mode);
        std::vector<double> turns;
        float heading = fly().angle();
        while (turns.size() < 3 && rig.waitUntil([&] { return fly().angle() != heading; }, 3)) {
            heading = fly().angle();
            turns.push_back(clock().time());
        }
        ASSERT_EQ(turns.size(), 3u) << nameOf(mode);
        // The gap is taken between the second and third changes, so it does not depend on when the
        // watching began. Red never shoots, so the computer keeps the fly throughout.
        EXPECT_NEAR(turns[2] - turns[1], interval, 0.02) << nameOf(mode);
        rig.tapButton("Exit");
        rig.settle();
    }
}

TEST_F(StickyTongue, TheFirstSideToRunOutLosesOnceAndTheHubFollows) {
    begin(Mode::Two);
    placeFly({2, -2});
    for (int shot = 0; shot < 5; ++shot) shoot(Side::Red, kFarAway);
    waitForTurn(Side::Blue);
    // A catch ends blue's turn in one shot. Red is at 3 after its five misses, so three more bring
    // it to 0.
    shoot(Side::Blue, fly().position());
    waitForTurn(Side::Red);
    placeFly({2, -2});
    for (int shot = 0; shot < 3; ++shot) shoot(Side::Red, kFarAway);
    rig.step();
    EXPECT_FALSE(match().activeGame);
    EXPECT_TRUE(match().blueWins);
    // Comparing the whole list also catches a result that is announced twice.
    EXPECT_EQ(rig.results(), std::vector<std::string>{"blue"});
    ASSERT_TRUE(rig.waitUntil([this] { return rig.atHub(); }, 2.5));
    EXPECT_EQ(rig.ads(), 1);
}

} // namespace
} // namespace vantorel::stickytongue
