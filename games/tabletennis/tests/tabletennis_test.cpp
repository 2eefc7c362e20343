/*
 * These tests play the real scenes through a rig that taps, touches and steps time. Most of them
 * enter a match with begin, set up one situation by writing straight into the ball, a paddle or
 * the score, and let the game run on to its result. The spare components are tried on objects made
 * by the test itself. Several expectations depend on exact distances and times, so a change to a
 * speed, a box or a delay in the game can break them.
 */
#include <gtest/gtest.h>

#include "games/common/ai_checking.h"
#include "games/tabletennis/ball.h"
#include "games/tabletennis/computer.h"
#include "games/tabletennis/game.h"
#include "games/tabletennis/match.h"
#include "games/tabletennis/spare/chaser.h"
#include "games/tabletennis/spare/practice.h"
#include "tools/rig/rig.h"

namespace vantorel::tabletennis {
namespace {

using Score = std::pair<int, int>;

// The helpers look their objects up afresh on each call, because begin can replace the whole scene
// in the middle of a test.
class TableTennis : public testing::Test {
protected:
    // May be called repeatedly in one test: a match still open is left through its Exit button, so
    // that the next one starts from nil-nil.
    void begin(Mode mode) {
        if (!rig.atHub()) rig.tapButton("Exit");
        rig.enter(kGame, mode);
        ASSERT_TRUE(rig.waitUntil(matchIsOn));
        rig.step(2);
    }
    static Ball_TableTenies& rules() { return scene().get<Ball_TableTenies>(); }
    static Body& body() { return rules().object().get<Body>(); }
    static Object& paddle(Side side) { return *scene().findTagged(paddleTagOf(side)); }
    static Player3_TableTenies& blue() { return scene().get<Player3_TableTenies>(); }
    static GameManager_Air__TableTenies& match() { return *GameManager_Air__TableTenies::instance; }
    static Score score() { return {match().playerRedScore, match().playerBlueScore}; }

    // The striker is recorded first, since the rules judge a ball by who hit it last. The velocity
    // must come after placeAtRest, which would otherwise stop the ball again.
    static void launch(Side striker, Vec2 from, Vec2 velocity) {
        rules().playerredturn = striker == Side::Red;
        body().placeAtRest(from);
        body().velocity = velocity;
    }
    // Calls the ball's handler directly, so the paddle need not be anywhere near it.
    static void touchBallWith(Side side) { rules().onTriggerEnter(paddle(side).get<Collider>()); }
    void awaitPoint() {
        const Score before = score();
        ASSERT_TRUE(rig.waitUntil([&] { return score() != before; }));
    }
    // The finger stays down afterwards; the 0.2 seconds let the paddle reach the point.
    void hold(int finger, Vec2 point) {
        rig.touch(finger, camera().toScreen(point));
        rig.wait(0.2);
    }

    Rig rig{kGame};
};

// The swing is planted by hand, and no frame runs before the touch, so measureSwing cannot
// overwrite it.
TEST_F(TableTennis, TheSwingGivesThePowerAndTheAimWithinTheirLimits) {
    struct Case {
        Side side;
        Vec2 ball;
        float sideways, length;
        /// In multiples of the ball's `speed`.
        Vec2 expected;
    };
    begin(Mode::Two);
    // Without a swing the power is 4, and a length of 0.5 gives 5. A length of 0.9 gives no more
    // than 7, with the slant held at 0.35, so x is -2.45. From x = 4, close to the edge at 4.2,
    // even a still paddle sends the ball inwards.
    for (const Case& c : {Case{Side::Red, {0, -5}, 0, 0, {0, 4}},
                          {Side::Red, {0, -5}, 0.2f, 0.5f, {1, 5}},
                          {Side::Red, {0, -5}, -0.9f, 0.9f, {-0.35f * 7, 7}},
                          {Side::Red, {4, -3.5f}, 0, 0, {-0.125f * 4, 4}},
                          {Side::Blue, {0, 5}, 0.2f, 0.5f, {1.25f, -5}}}) {
        // The other side has to be the last striker, or this paddle's touch would not count as a
        // stroke.
        launch(opposite(c.side), c.ball, {1, 1});
        auto& hand = paddle(c.side).get<Paddle>();
        hand.direction.x = c.sideways;
        hand.batdistance = c.length;
        touchBallWith(c.side);
        EXPECT_EQ(hand.batdistance, 0);
        // A second touch by the same paddle is no stroke.
        touchBallWith(c.side);
        // The first touch used up the swing, so a second stroke would have had a power of 4; the
        // case that expects 5 shows that none was made.
        EXPECT_LT(distance(body().velocity / rules().speed, c.expected), 1e-4f) << c.expected.x;
    }
}

TEST_F(TableTennis, AFingerSwungThroughTheBallServesItThatWay) {
    begin(Mode::Two);
    // The finger starts about 3.2 from the ball, well beyond the 1.15 at which blade and ball
    // meet, so holding it there does not serve by accident.
    Vec2 finger = body().position() + Vec2{-1, -3};
    hold(0, finger);
    for (int frame = 0; frame < 8; ++frame) {
        // Five of these moves add up to (1, 3), which brings the finger onto the ball's centre;
        // the rest carry the swing through. Each is about 0.63 long, enough for a power above 6.
        rig.touch(0, camera().toScreen(finger += Vec2{0.2f, 0.6f}));
        rig.step();
    }
    EXPECT_GT(body().velocity.x, 1);
    EXPECT_GT(body().velocity.y, 6 * rules().speed);
}

TEST_F(TableTennis, OnlyAStrokeThatBouncesScoresAndTheOtherSideServes) {
    struct Case {
        const char* what;
        Side striker;
        Vec2 from, velocity;
        Side scorer;
    };
    // The side line is at x = 4.2. At (10, 10) from (3, -5) the ball crosses it at y = -3.8,
    // before the net. At (4, -10) from (2, 5) it passes the net at x = 4 and goes wide only at y =
    // -0.5. At 60 a second it covers the 12.5 units to the far end in about 0.21 seconds.
    for (const Case& c : {Case{"good", Side::Red, {3, -5}, {0, 10}, Side::Red},
                          {"good, for blue", Side::Blue, {3, 5}, {0, -10}, Side::Blue},
                          {"wide before the net", Side::Red, {3, -5}, {10, 10}, Side::Blue},
                          {"wide after it", Side::Blue, {2, 5}, {4, -10}, Side::Red},
                          {"long", Side::Red, {3, -5}, {0, 60}, Side::Blue}}) {
        SCOPED_TRACE(c.what);
        begin(Mode::Two);
        rules().object().setScale(1.5f);
        launch(c.striker, c.from, c.velocity);
        // Out of the way of the ball, and off centre so that the last check can tell that the
        // point sent the paddle back to x = 0.
        paddle(Side::Red).setPosition(Vec2{-3, -3});
        awaitPoint();
        rig.wait(0.25);
        EXPECT_EQ(score(), c.scorer == Side::Red ? Score(1, 0) : Score(0, 1));
        EXPECT_TRUE(rules().awaitsServe());
        // Negative means the half across from the striker: that side serves next, whether it won
        // the point or lost it.
        EXPECT_LT(body().position().y * endOf(c.striker), 0);
        EXPECT_EQ(paddle(Side::Red).position().x, 0);
    }
}

TEST_F(TableTennis, ReachingALostBallTooLateNeitherWinsThePointNorGivesASecond) {
    begin(Mode::Two);
    launch(Side::Red, {3, -5}, {0, 10});
    // A small scale marks the moment at which blue's touch comes too late to save the ball.
    ASSERT_TRUE(rig.waitUntil([] { return rules().object().scale().x < 0.6f; }));
    touchBallWith(Side::Blue);
    awaitPoint();
    EXPECT_EQ(score(), Score(1, 0));
    touchBallWith(Side::Red);
    // Long enough for a second point to show up, if either touch had earned one.
    rig.wait(2);
    EXPECT_EQ(score(), Score(1, 0));
    EXPECT_EQ(rules().receiver(), Side::Red);
}

TEST_F(TableTennis, SevenWinsAgainstSixAndNoWayOutLeavesTheHolder) {
    begin(Mode::Two);
    // At six all, one more point decides: there is no need to lead by two.
    match().playerRedScore = match().playerBlueScore = 6;
    launch(Side::Blue, {3, 5}, {0, -10});
    awaitPoint();
    // The result stays for 1.5 seconds, so the panel is still up at 1.4 and the hub is there at
    // 1.6.
    rig.wait(1.4);
    EXPECT_TRUE(rig.shows("BLUE WIN"));
    rig.wait(0.2);
    EXPECT_TRUE(rig.atHub());
    EXPECT_FALSE(AIchecking::instance);

    begin(Mode::Easy);
    GameManager_Air__TableTenies::Restart();
    rig.step();
    EXPECT_FALSE(AIchecking::instance);
    // The one advertisement is from the first match, which ended through ExitButton; Restart adds
    // none.
    EXPECT_EQ(rig.ads(), 1);
}

TEST_F(TableTennis, APaddleFollowsItsOwnHalfsFingerWhoeverLifts) {
    // Entered without begin, which would wait until the countdown is over.
    rig.enter(kGame, Mode::Two);
    hold(0, {-3, -6});
    hold(1, {2, 6});
    EXPECT_EQ(paddle(Side::Red).position().x, 0) << "not during the countdown";
    rig.wait(2.5);
    rig.lift(0);
    // Outside blue's box on both axes, so each is clamped by itself: 5.5 to 4.8, and 1.6 to 2.
    hold(1, {5.5f, 1.6f});
    EXPECT_LT(distance(paddle(Side::Blue).position(), {4.8f, 2}), 0.01f) << "at the box's corner";
    // At 1.4 from the net the finger is within the band of 1.5, so red stays where finger 0 last
    // led it.
    hold(0, {2, -1.4f});
    EXPECT_LT(distance(paddle(Side::Red).position(), {-3, -6}), 0.01f) << "the neutral band";
}

TEST_F(TableTennis, TheComputerReachesAWideBallOnlyWhileItsRollIsBelowItsLevelsChance) {
    // The rolls stand on either side of each limit: 34 and 35 for Easy, 49 and 50 for Normal. On
    // Hard even 99 is returned.
    for (const auto& [mode, roll, returns] : {std::tuple{Mode::Easy, 34, true},
                                              {Mode::Easy, 35, false},
                                              {Mode::Normal, 49, true},
                                              {Mode::Normal, 50, false},
                                              {Mode::Hard, 99, true}}) {
        begin(mode);
        blue().randomnumber = roll;
        // Left alone, this ball crosses the side line after 1.05 seconds, so 1.2 is enough to see
        // whether blue got to it.
        launch(Side::Red, {0, -4}, {4, 10});
        rig.wait(1.2);
        EXPECT_EQ(rules().striker() == Side::Blue, returns) << nameOf(mode) << ' ' << roll;
    }
}

TEST_F(TableTennis, TheComputerServesEvenWhileItIsNotPayingAttention) {
    begin(Mode::Easy);
    // A roll that fails on Easy, as the test above shows; a waiting serve must not depend on it.
    blue().randomnumber = 99;
    // With red as the last striker, ResetPositions gives the serve to blue.
    rules().playerredturn = true;
    rules().ResetPositions();
    EXPECT_TRUE(rig.waitUntil([] { return body().velocity.y < 0; }, 1));
}

TEST_F(TableTennis, AWallKicksTheBallSideways) {
    begin(Mode::Two);
    scene().create({.tag = kWallTag}).add<Collider>({.form = Form::box({9, 1})});
    // Both ends of the sideways kick are set to 2, which takes chance out of the result; the scene
    // gives them -0.5 and 0.5.
    rules().test1.x = rules().test2.x = 2;
    launch(Side::Red, {0, -2}, {0, 10});
    rig.wait(0.2);
    EXPECT_LT(distance(body().velocity, {2, -10}), 0.01f);
}

TEST_F(TableTennis, ThePracticeBallBobsAndLeavesItsBatAtASlant) {
    Object& bat = scene().create({.name = "bat", .at = {-1, -9}});
    bat.add<Collider>({.form = Form::box({4, 1})});
    Object& toy = scene().create({.scale = Vec2{0.5f}});
    auto& motion = toy.add<Body>();
    // The top speed is 2 + 1 * 3 = 5, which is the speed at which it sets off downwards.
    auto& practice = toy.add<ball>(
        {.instialSpeed = 2, .incresasespeed = 1, .hitcountre = 3, .incrementscaleUp = 0.01f});
    toy.add<Bounds>({.up = 1, .down = -2, .left = -1, .right = 1});
    rig.wait(1);
    EXPECT_EQ(motion.velocity, Vec2(0, -5));
    // Bounds holds the position at its lower edge but leaves the velocity alone, hence the -5
    // above.
    EXPECT_EQ(toy.position(), Vec2(0, -2));
    // The scale turns round just past 0.4 and 0.6, in steps of 0.01, so the tolerance is a little
    // over 0.1.
    EXPECT_NEAR(toy.scale().x, 0.5f, 0.12f);
    practice.PlayerBounce(bat);
    // The ball is 1 to the right of the middle of a bat 4 wide: 1 / 4 * 0.5 = 0.125, times the
    // speed of 3 is 0.375. Being below y = 0, it is sent up.
    EXPECT_LT(distance(motion.velocity, {0.375f, 3}), 1e-4f);
}

TEST_F(TableTennis, TheSpareBatsKeepToTheirLimits) {
    begin(Mode::Two);
    Object& bat = scene().create({.at = {3, -1}});
    bat.add<Collider>({.form = Form::circle(1), .touchable = true});
    bat.add<batcontroller>({.maxpos = -0.8f, .minpos = -2});
    Object& chaser = scene().create({.at = {3, 3}});
    chaser.add<Body>({.motion = Motion::Kinematic});
    chaser.add<AIController_Air_TableTenies>({.boundarie = {{-4, 1}, {4, 6}}});
    // The first touch has to land on the bat to begin the drag; the second pulls it past maxpos,
    // where y stops at -0.8.
    hold(0, {3, -1});
    hold(0, {3, 1});
    rig.wait(2);
    EXPECT_LT(distance(bat.position(), {3, -0.8f}), 0.01f);
    // The ball waits in red's half, so the chaser shadows it at y = 5, with a random offset of up
    // to 1 in x.
    EXPECT_LE(distance(chaser.position(), {0, 5}), 1);
    body().placeAtRest({-2, 0.5f});
    rig.wait(1.5);
    // Now the ball is in the chaser's half and is rushed, but y = 0.5 lies below the box, so the
    // chaser stops at its edge, y = 1.
    EXPECT_LT(distance(chaser.position(), {-2, 1}), 0.01f);
}

TEST_F(TableTennis, AnAngleIsSignedAboutTheUpAxis) {
    auto& angle =
        scene().add<Angle>({.A = scene().create({.at = {1, 0}}), .B = scene().create({.z = 1})});
    // Seen from the origin, the two differences are (-1, 0, 0) and (0, 0, -1). Their cross product
    // is (0, -1, 0), and its negative y makes the right angle -90; swapping A and B reverses it.
    EXPECT_NEAR(angle.GetAngles(), -90, 1e-3f);
    std::swap(angle.A, angle.B);
    EXPECT_NEAR(angle.GetAngles(), 90, 1e-3f);
}

} // namespace
} // namespace vantorel::tabletennis
