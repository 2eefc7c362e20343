/*
 * Plays whole soccer matches through a rig that touches the screen and steps the game, then checks
 * positions, speeds, texts and match state. Tests enter a match with begin, shoot with hold and
 * letGo or with flick, and score with rollIntoGoalOf. Many waits come in pairs just before and
 * just after an expected moment, so a change to the game's delays shows up here. The aiming test
 * alone needs no rig and calls aimPoint directly.
 */
#include <gtest/gtest.h>

#include "games/soccer/computer.h"
#include "games/soccer/flick.h"
#include "games/soccer/goalkeeper.h"
#include "tools/rig/rig.h"

namespace vantorel::soccer {
namespace {

using Match = GlobalGameManager;

class Soccer : public testing::Test {
protected:
    void begin(Mode mode) {
        rig.enter(kGame, mode);
        // Passes the opening of the match, so that red can flick as soon as begin returns.
        rig.wait(1.1);
    }
    static Match& match() { return scene().get<Match>(); }
    static Body& ball() { return scene().findTagged(kBallTag)->get<Body>(); }
    // Units count in the order in which findAllTagged returns the discs; the tests rely on unit 0
    // being the keeper and on both teams having the same order.
    static Body& disc(Tag tag, int unit) {
        return scene().findAllTagged(tag).at(unit)->get<Body>();
    }
    static bool aimShown() { return scene().findTagged(kArrowHeadTag)->get<Sprite>().enabled(); }

    // Presses on the disc's centre and then drags by the pull, with a step after each so that the
    // game sees two separate touches. Both points are worked out before the first step. The finger
    // stays down until letGo or a cancel.
    void hold(const Body& held, Vec2 pull, int finger = 0) {
        for (const Vec2 point : {held.position(), held.position() + pull}) {
            rig.touch(finger, camera().toScreen(point));
            rig.step();
        }
    }
    /// The velocity that the disc leaves with.
    Vec2 letGo(const Body& held, int finger = 0) {
        rig.lift(finger);
        // The game needs this step to handle the lifted finger; only then does the disc have its
        // new velocity.
        rig.step();
        return held.velocity;
    }
    Vec2 flick(const Body& held, Vec2 pull) {
        hold(held, pull);
        return letGo(held);
    }
    void rollIntoGoalOf(Side side) {
        // The ball starts 2.5 to the side of the goal's middle, and gets its velocity only after
        // being placed at rest.
        ball().placeAtRest(goalCentreOf(side) + Vec2{0, 2.5f});
        ball().velocity = {20 * endOf(side), 0};
        // A failed ASSERT returns from this helper only, so the calling test still runs on.
        ASSERT_TRUE(rig.waitUntil([] { return Match::goalHappened; }, 0.5));
    }

    Rig rig{kGame};
};

TEST_F(Soccer, AFlickGoesAgainstThePullAndPassesTheTurn) {
    begin(Mode::Two);
    EXPECT_EQ(flick(disc(kBlueTag, 1), {2, 0}), Vec2(0, 0)) << "not blue's turn";
    EXPECT_EQ(flick(disc(kRedTag, 1), {0.7f, 0}), Vec2(0, 0)) << "too short";

    // A second finger rests elsewhere on the screen before the aiming starts and must not disturb
    // the shot.
    rig.touch(1, {300, 700});
    hold(disc(kRedTag, 1), {0, -2});
    EXPECT_TRUE(aimShown());
    EXPECT_GT(scene().findTagged(kArrowHeadTag)->position().y, disc(kRedTag, 1).position().y + 3);
    EXPECT_LT(distance(letGo(disc(kRedTag, 1)), {0, 25.71f}), 0.01f) << "beside a resting finger";
    EXPECT_FALSE(aimShown());
    EXPECT_EQ(flick(disc(kRedTag, 2), {2, 0}), Vec2(0, 0)) << "one flick to a turn";

    // The two waits bracket the hand-over: 1.4 s after the flick it is still red's turn, 0.1 s
    // later it is blue's.
    rig.wait(1.4);
    EXPECT_TRUE(rig.shows("Red's turn"));
    rig.wait(0.1);
    EXPECT_TRUE(rig.shows("Blue's turn"));
    // A pull of 2 gave 25.71, but a pull of 8 gives only 38.57, 1.5 times as much, which is what a
    // pull of 3 would give in proportion.
    EXPECT_LT(distance(flick(disc(kBlueTag, 1), {8, 0}), {-38.57f, 0}), 0.01f) << "at the cap";
}

TEST_F(Soccer, NeitherAQuickTapNorACancelledTouchShoots) {
    begin(Mode::Two);
    // Red's disc 1 shoots once so that there is an earlier pull which a tap could wrongly repeat;
    // blue's flick then hands the turn back.
    flick(disc(kRedTag, 1), {1, 0});
    rig.wait(1.6);
    flick(disc(kBlueTag, 1), {-1, 0});
    // Everything has to be at rest, since the check below allows a speed of less than 0.01.
    rig.wait(5);

    rig.touch(0, screenPoint(disc(kRedTag, 1).object()));
    rig.step();
    EXPECT_LT(length(letGo(disc(kRedTag, 1))), 0.01f) << "the last shot is not played again";

    hold(disc(kRedTag, 2), {2, 0});
    // Ends the touch without lifting the finger: the aim must vanish and red must keep its shot.
    input().cancelAll();
    rig.step(2);
    EXPECT_TRUE(playerController::canShoot);
    EXPECT_FALSE(aimShown());
}

TEST_F(Soccer, AGoalStopsPlayUntilTheSideThatConcededKicksOff) {
    begin(Mode::Two);
    // Red is still aiming when the goal falls, so the goal itself has to take the aim away.
    hold(disc(kRedTag, 1), {2, 0});
    rollIntoGoalOf(Side::Red);
    rig.step();
    EXPECT_FALSE(aimShown());
    EXPECT_EQ(letGo(disc(kRedTag, 1)), Vec2(0, 0));
    rig.wait(0.8);
    EXPECT_TRUE(rig.shows("GOAL!"));

    rig.wait(2.9);
    EXPECT_EQ(flick(disc(kRedTag, 4), {-2, 0}), Vec2(0, 0)) << "no free flick before the whistle";
    // Brackets the restart: play is still stopped after this wait and open 0.15 s later.
    rig.wait(0.95);
    EXPECT_TRUE(Match::goalHappened);
    rig.wait(0.15);
    EXPECT_TRUE(Match::ballInPlay() && Match::playersTurn);
    EXPECT_EQ(std::pair(match().playerGoals, match().opponentGoals), std::pair(0, 1));
    EXPECT_EQ(ball().position(), kCentreSpot);
    // Red's line-up is blue's with x negated, unit by unit, so this checks both teams' places at
    // once.
    for (int unit = 0; unit < kTeamSize; ++unit) {
        const Vec2 mirrored = disc(kBlueTag, unit).position() * Vec2{-1, 1};
        EXPECT_LT(distance(disc(kRedTag, unit).position(), mirrored), 0.01f);
    }
}

// Against the computer the person alone reads everything: blue's score, its turn, the goals and the
// result.
TEST_F(Soccer, AgainstTheComputerNothingReadsUpsideDown) {
    for (const Mode mode : {Mode::Two, Mode::Easy}) {
        begin(mode);
        // This flick serves only to pass the turn, so that the text for blue's turn appears.
        flick(disc(kRedTag, 1), {0, 1});
        ASSERT_TRUE(rig.waitUntil([] { return !Match::playersTurn; }, 3));
        rig.step();
        // Texts come and go, so they are gathered at three moments: in blue's turn, after the
        // first goal and at the result. Blue's score thereby shows up as 0, 1 and 2.
        std::set<std::string> turned = rig.textsUpsideDownTo(0);
        rollIntoGoalOf(Side::Red);
        rig.wait(0.8);
        turned.merge(rig.textsUpsideDownTo(0));
        // Together with the 0.8 s above this makes 5 s, enough for play to restart before the next
        // goal.
        rig.wait(4.2);
        rollIntoGoalOf(Side::Red);
        ASSERT_TRUE(rig.waitUntil([this] { return !rig.results().empty(); }, 3));
        rig.step();
        turned.merge(rig.textsUpsideDownTo(0));
        const std::set<std::string> topPersons{"Blue's turn", "GOAL!", "0", "1", "2", "BLUE WIN"};
        EXPECT_EQ(turned, mode == Mode::Two ? topPersons : std::set<std::string>{});
        ASSERT_TRUE(rig.waitUntil([&] { return rig.atHub(); }, 3));
        rig.settle();
    }
}

TEST_F(Soccer, TheSecondGoalWinsAndTheNextMatchStartsAfresh) {
    begin(Mode::Two);
    // One goal for each side makes it 1-1, so the match must go on until red's next goal.
    for (const Side conceder : {Side::Blue, Side::Red}) {
        flick(disc(Match::playersTurn ? kRedTag : kBlueTag, 1), {0, 1});
        rollIntoGoalOf(conceder);
        rig.wait(4.9);
        EXPECT_TRUE(Match::onTurn(conceder));
    }
    rollIntoGoalOf(Side::Blue);
    // The result is due between 1.9 and 2.1 s after the winning goal.
    rig.wait(1.9);
    EXPECT_TRUE(rig.results().empty());
    rig.wait(0.2);
    EXPECT_TRUE(rig.shows("RED WIN"));
    ASSERT_TRUE(rig.waitUntil([&] { return rig.atHub(); }, 2));
    EXPECT_EQ(rig.ads(), 1);

    begin(Mode::Easy);
    EXPECT_NE(flick(disc(kRedTag, 1), {2, 0}), Vec2(0, 0));
}

TEST_F(Soccer, TheComputerFlicksItsNearestDiscBehindTheBallAsHardAsItsLevel) {
    for (const auto& [mode, speed] :
         {std::pair{Mode::Hard, 46.857f}, {Mode::Normal, 39.36f}, {Mode::Easy, 35.611f}}) {
        begin(mode);
        ball().placeAtRest({6, 4.5f});
        flick(disc(kRedTag, 1), {1, 0});
        // The computer's shot is due within the 0.1 s after this wait.
        rig.wait(2.45);
        const Body& shooter = disc(kComputerTag, 1);
        EXPECT_EQ(shooter.speed(), 0);
        // Stops at the first sign of movement, before the disc has slowed down, so that the launch
        // speed can be compared closely.
        ASSERT_TRUE(rig.waitUntil([&] { return shooter.speed() > 0; }, 0.1));
        EXPECT_NEAR(shooter.speed(), speed, 0.01f) << nameOf(mode);
        rig.tapButton("Exit");
    }
}

TEST(SoccerAim, CutsTheBallMoreFinelyFromFurtherAside) {
    const Vec2 goal{-20, 0};
    // With the ball at the origin and the goal straight to the left, the y of the aim point is how
    // far the shot is aimed off the ball's centre.
    const auto offset = [&](Vec2 shooter) { return aimPoint(shooter, {0, 0}, goal).y; };
    EXPECT_EQ(offset({18, 4}), 0) << "in line with the goal";
    EXPECT_EQ(offset({1, 0.5f}), 0);
    const float finest = offset({2, 3.1f});
    EXPECT_LT(finest, 0);
    // The finest offset stands for a divisor of 1.25, so multiplying by 1.25 undoes it. For dy = 2
    // the expected offset is 1.25 / 2 = 0.625 of the finest; the negative divisor expects the
    // opposite sign for a shooter on the other side.
    for (const auto& [dy, divisor] : {std::pair{1.0f, 2.5f}, {2, 2}, {3, 1.6f}, {-1, -2.5f}})
        EXPECT_FLOAT_EQ(offset({2, dy}), finest * 1.25f / divisor) << dy;
}

TEST_F(Soccer, NothingLeavesTheFieldAtFullPowerAndEverythingComesToRest) {
    begin(Mode::Two);
    // Only the ball may go beyond the field's ends, by the depth of a net; discs are held to the
    // field itself.
    const Rect withNets{kField.min - Vec2{kNetDepth, 0}, kField.max + Vec2{kNetDepth, 0}};
    // With no goals to count, the ball is also driven into the nets.
    Match::goalHappened = true;
    // The fixed seed repeats the same volleys on each run, so a failure can be reproduced.
    Random dice(1);
    for (int volley = 0; volley < 150; ++volley) {
        // Throws every body at a random point around the ball, slightly faster than the hard
        // computer's 46.857. The ball, being one of the bodies, goes off in a random direction.
        for (Body* body : physics().bodies())
            body->velocity =
                47.0f * normalized(ball().position() + dice.inDisc() - body->position());
        rig.wait(0.5);
        for (const Body* body : physics().bodies()) {
            const bool isBall = body->object().tag == kBallTag;
            ASSERT_TRUE((isBall ? withNets : kField).contains(body->position()))
                << body->object().name;
        }
    }
    rig.wait(12);
    for (const Body* body : physics().bodies()) EXPECT_LT(body->speed(), 0.05f);
}

TEST_F(Soccer, ADiscKnockedAtItsGoalStaysOnTheFieldWhileTheBallGoesIn) {
    begin(Mode::Two);
    for (const Side side : {Side::Red, Side::Blue}) {
        const Tag team = side == Side::Red ? kRedTag : kBlueTag;
        Body& keeper = disc(team, 0);
        const Vec2 goal = goalCentreOf(side);
        const Vec2 outwards{endOf(side), 0};
        keeper.placeAtRest(goal - 4.0f * outwards + Vec2{0, -2});
        ball().placeAtRest(goal - 4.0f * outwards + Vec2{0, 2});
        // At a speed of 9 the 4 units to the goal take about 0.45 s, well within the 1 s allowed
        // below.
        for (Body* rolling : {&keeper, &ball()}) rolling->velocity = 9.0f * outwards;
        ASSERT_TRUE(rig.waitUntil([] { return Match::goalHappened; }, 1)) << team;
        rig.wait(0.5);
        // The dot product measures how far the disc's centre is past the goal line; minus one
        // radius means that its rim just touches the line.
        EXPECT_LE(dot(keeper.position() - goal, outwards), -kDiscRadius + 0.01f) << team;
        // Lets play restart, so that the second side is tested from a fresh kick-off.
        rig.wait(4.5);
    }
}

TEST_F(Soccer, TheBallDriftsOutOfACornerButNotOutOfTheGoalMouth) {
    begin(Mode::Two);
    ball().placeAtRest({18.5f, -9.85f});
    rig.wait(8);
    EXPECT_LT(ball().position().x, 15.3f);
    EXPECT_GT(ball().position().y, -9.8f);
    // In front of the goal the ball must not be moved at all, hence the exact comparison.
    ball().placeAtRest({17, -3});
    rig.wait(1);
    EXPECT_EQ(ball().position(), Vec2(17, -3));
}

TEST_F(Soccer, KeepersStandStillUnlessSwitchedOn) {
    begin(Mode::Two);
    rig.wait(4);
    EXPECT_LT(distance(disc(kBlueTag, 0).position(), {18.5f, -0.05f}), 0.001f);

    for (auto* keeper : scene().findAll<GoalKeeperController>()) keeper->setEnabled(true);
    rig.wait(0.4);
    EXPECT_NEAR(disc(kBlueTag, 0).position().x, 13, 0.01f);
    EXPECT_GT(disc(kBlueTag, 0).position().y, -0.05f);
    // A keeper that is switched on follows the finger instead of taking aim: from y = -0.05 a pull
    // of 1 brings it to 0.95.
    hold(disc(kRedTag, 0), {0, 1});
    EXPECT_LT(distance(disc(kRedTag, 0).position(), {-18.5f, 0.95f}), 0.01f);
}

TEST_F(Soccer, ADiscSentToAPlacePassesThroughTheBallAndStaysThere) {
    begin(Mode::Two);
    Body& sent = disc(kRedTag, 3);
    // The disc is already moving elsewhere, and this speed must not carry it off its way or past
    // the place.
    sent.velocity = {0, 30};
    const Vec2 beyond = Vec2{2, -5};
    scene().get<PlayerAI>().start(Coach::goToPosition({sent.object()}, beyond, 2));
    rig.wait(0.45);
    EXPECT_EQ(ball().position(), kCentreSpot);
    rig.wait(0.1);
    EXPECT_LT(distance(sent.position(), beyond), 0.01f);
    // Passing through the ball must not last, so the collider has to be on again at the end.
    EXPECT_TRUE(sent.object().get<Collider>().enabled());
}

} // namespace
} // namespace vantorel::soccer
