/*
 * Plays turns of minigolf through the rig and checks what the match makes of them: score, map,
 * ends, announcements and results. After a shot, awaitTouch lets the turn change over before the
 * state is read. Accessors such as match(), ball() and shots() reach the live game, so a test can
 * also set its state directly.
 */
#include "games/minigolf/hole.h"
#include "games/minigolf/tests/fixture.h"

namespace vantorel::Minigolf {
namespace {

TEST_F(MiniGolf, AHoledShotScoresAndTheOtherSidePlaysTheSameMapFromTheOtherEnd) {
    rig.enter(kGame, Mode::Two);
    rig.wait(2.8);
    shoot({0, 3});
    EXPECT_EQ(ball().speed(), 0) << "before play has begun";
    awaitTouch();
    EXPECT_TRUE(rig.shows("Red's turn"));

    shoot({0, 3});
    ASSERT_TRUE(rig.waitUntil([] { return scene().find<ParticleCollisionEnable>() != nullptr; }));
    awaitTouch();
    EXPECT_EQ(score(), std::pair(1, 0));
    EXPECT_EQ(match().redText->text, "1");
    EXPECT_FALSE(scene().find<ParticleCollisionEnable>());
    EXPECT_EQ(map().name, "GateNoWind");
    EXPECT_EQ(map().get<Drawable>().tint(), kBlue);
    // Red shot from kRedEnd at a hole on kBlueEnd; for blue the two trade places.
    EXPECT_EQ(ball().position(), kBlueEnd);
    EXPECT_EQ(match().holeObject->position(), kRedEnd);
    rig.wait(1);
    EXPECT_TRUE(rig.shows("Blue's turn"));
    EXPECT_EQ(ball().object().scale(), Vec2(kBallScale));

    playTurn(false);
    awaitTouch();
    EXPECT_EQ(score(), std::pair(1, 0));
    EXPECT_NE(map().name, "GateNoWind");
    EXPECT_EQ(ball().position(), kRedEnd);
}

TEST_F(MiniGolf, FromTheTenthShotALeadOfTwoEndsTheMatchWithoutAnAdvertisement) {
    // One mark to a shot, red's first: "o" is holed.
    for (const auto& [card, winner] :
         {std::pair<std::string_view, const char*>{"o.o.oo....", "red"},
          {".o.o.o.o..", "blue"},
          {"o.........o", "red"},
          {"oo.o.......o", "blue"},
          {".o........o......o.o", "blue"}}) {
        begin(Mode::Two);
        for (const char mark : card) {
            // A lead of two before the tenth shot must not end the match: the first card has red
            // at 2-0 after three shots and still plays on to 3-1.
            ASSERT_TRUE(match().activeGame) << card;
            playTurn(mark == 'o');
        }
        // Two shots go to each map, and the index wraps after eight: 10 shots end on 9 / 2 = 4,
        // and 20 shots on 19 / 2 = 9, which wraps to 1.
        EXPECT_EQ(match().currentMapIndex, (std::ssize(card) - 1) / 2 % 8);
        EXPECT_EQ(rig.results(), std::vector<std::string>{winner}) << card;
        ASSERT_TRUE(rig.waitUntil([&] { return rig.atHub(); }, 2.1));
    }
    EXPECT_EQ(rig.ads(), 0);
    begin(Mode::Two);
    rig.tapButton("Exit");
    EXPECT_EQ(rig.ads(), 1);
}

TEST_F(MiniGolf, ABallThatCountsAsStoppedCannotCreepIn) {
    begin(Mode::Two);
    shoot({0, 1});
    ball().placeAtRest(kBlueEnd - Vec2{0, 0.425f});
    ball().velocity = {0, 0.54f};
    // The shot logic runs before the physics step, so it sees the ball at a speed of 0.54 while
    // still 0.425 short of the hole.
    shots().onFrame();
    physics().step();
    awaitTouch();
    EXPECT_EQ(score(), std::pair(0, 0));
}

TEST_F(MiniGolf, TheBallCannotBePlayedBetweenShotsOrInTheComputersTurn) {
    begin(Mode::Easy);
    playTurn(false);
    const Stopwatch sinceStop;
    while (shots().follow && sinceStop.elapsed() < 4) shoot({0, 2});
    // The loop gives up at 4 seconds, so a follow that never clears fails this range, 2.95 to
    // 3.55, instead of hanging.
    EXPECT_NEAR(sinceStop.elapsed(), 3.25, 0.3);
    EXPECT_TRUE(match().aiHit);
    awaitTouch();
    rig.wait(4);
    EXPECT_EQ(match().currentRound, 3);
    EXPECT_EQ(ball().position(), kRedEnd);
}

TEST_F(MiniGolf, QuickTurnsLeaveTheAnnouncementsAsTheyWere) {
    begin(Mode::Two);
    for (int turn = 0; turn < 6; ++turn) {
        shoot({0.3f, 0});
        // Stopping the ball by hand cuts the turn short, so that six turn changes crowd together.
        ball().stop();
        awaitTouch();
    }
    rig.wait(4);
    EXPECT_EQ(match().redImage->scale(), Vec2(1));
    EXPECT_EQ(match().blueImage->scale(), Vec2(1));
}

TEST_F(MiniGolf, AColouredBallClicksAndSinksButScoresNothing) {
    begin(Mode::Two);
    Object& other = scene().create({.tag = kBallTag, .at = {0, 3}});
    other.add<Body>();
    other.add<Collider>({.form = Form::circle(kBallRadius), .bounce = 1});
    other.add<AudioSource>({.clip = &sounds::kKnock});
    other.add<GolfBall>(BallColor::Black);
    shoot({0, 3});
    EXPECT_TRUE(rig.waitUntil([&] { return other.get<AudioSource>().playing(); }));
    EXPECT_TRUE(rig.waitUntil([&] { return !other.active(); }));
    EXPECT_EQ(score(), std::pair(0, 0));
}

} // namespace
} // namespace vantorel::Minigolf
