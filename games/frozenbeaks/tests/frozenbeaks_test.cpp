/*
 * Drives the game through a simulated session and checks its rules by reading the live match
 * state. A typical test enters a mode with begin(), stops new fish so that chance cannot disturb
 * it, places penguins or fish at exact spots, moves a stick or calls the match or computer
 * directly, then lets game time run and compares. Time advances just when the rig steps or waits,
 * so the order of placing, touching and stepping decides what is observed. Many checks bracket a
 * delay from both sides, with one look shortly before it ends and one shortly after.
 */
#include <gtest/gtest.h>

#include "games/frozenbeaks/game.h"
#include "games/frozenbeaks/match.h"
#include "tools/rig/rig.h"

namespace vantorel::frozenbeaks {
namespace {

constexpr float kNear = 1e-3f;

// Shared set-up and shortcuts. The helpers look the match up through its Instance pointer on each
// call, so they follow a newly entered game, whereas a reference kept by a test belongs to the
// match it was taken from.
class FrozenBeaks : public testing::Test {
protected:
    // Returns once the red penguin is active and one more frame has run. The assertion inside ends
    // just this helper when it fails, not the test that called it.
    void begin(Mode mode) {
        rig.enter(kGame, mode);
        ASSERT_TRUE(rig.waitUntil([] { return match().player1->object().active(); }));
        rig.step();
    }
    static FrozenBeaks_Manager& match() { return *FrozenBeaks_Manager::Instance; }
    static FrozenBeaks_PenguinController& penguin(Side side) {
        return side == Side::Red ? *match().player1 : *match().player2;
    }
    // The computer's controller sits on the same object as the second player's controller, so
    // moving that object moves the computer's penguin.
    static FrozenBeaks_BotController& computer() {
        return match().player2->object().get<FrozenBeaks_BotController>();
    }
    static Vec2 velocity(const Object& object) { return object.get<Body>().velocity; }
    /// Puts a penguin somewhere on the ice, standing.
    static void put(Object& object, Vec2 at) { object.get<Body>().placeAtRest(at); }
    /// Holds a side's stick over by `way` of its reach.
    void hold(Side side, Vec2 way) {
        // The side's number doubles as the finger's number, so both sides can be held at once and
        // lift() releases the matching finger. A way of {1, 0} puts the finger one full range to
        // the right of the stick's centre.
        const FrozenBeaks_PenguinJoystick& stick = *penguin(side).joystick;
        rig.touch(static_cast<int>(side), screenPoint(stick.object()) + way * stick.range);
        rig.step();
    }
    void lift(Side side) {
        rig.lift(static_cast<int>(side));
        rig.step();
    }
    /// A fish that has landed at `at`, as one from the hole would.
    static FrozenBeaks_Fish& landedFish(Vec2 at) {
        // Sets by hand the state of a landed fish: scale 0.3, collider and script enabled. The
        // count is raised too, because eating the fish takes one off it. After stopFish() the
        // count therefore stands above kMostFish, which still keeps new fish away.
        Object& fish = scene().spawn(match().fishPrefab, {.at = at});
        fish.setScale(0.3f);
        fish.get<Collider>().setEnabled(true);
        fish.get<FrozenBeaks_Fish>().setEnabled(true);
        ++match().fishCount;
        return fish.get<FrozenBeaks_Fish>();
    }
    /// Stops fish coming out of the hole.
    static void stopFish() { match().fishCount = FrozenBeaks_Manager::kMostFish; }

    // Built anew for each test, as the fixture is, so no touches or results carry over from one
    // test to the next.
    Rig rig{kGame};
};

// Against the computer one person plays, from the bottom: a stick that nobody can hold is not
// shown, and the computer's score and the result read the right way up from there, on one card.
TEST_F(FrozenBeaks, AgainstTheComputerItsStickGoesAndItsScoreAndTheResultFaceThePerson) {
    // Both modes run in one test, so each round has to get back to the hub before the next
    // begin().
    for (const Mode mode : {Mode::Two, Mode::Easy}) {
        begin(mode);
        const bool two = mode == Mode::Two;
        EXPECT_EQ(penguin(Side::Blue).joystick->object().active(), two) << nameOf(mode);
        // The angle is rounded and stripped of its sign, so that 180 and -180 both count as upside
        // down.
        EXPECT_EQ(std::abs(std::round(match().blueScore->object().parent()->angle())),
                  two ? 180 : 0);
        stopFish();
        for (int fish = 0; fish < match().winningScore; ++fish) match().IncrementScore(kPlayer2);
        ASSERT_TRUE(rig.waitUntil([&] { return !rig.results().empty(); }, 3));
        rig.wait(0.5);
        const std::vector<std::string> texts = rig.texts();
        // With two people the result is shown on two cards, one for each end, so the text is found
        // twice; against the computer it is found once.
        EXPECT_EQ(std::ranges::count(texts, "BLUE WIN"), two ? 2 : 1) << nameOf(mode);
        ASSERT_TRUE(rig.waitUntil([&] { return rig.atHub(); }, 4));
    }
}

TEST_F(FrozenBeaks, WalkingLastsAsLongAsTheFingerAndASlideEndsInALock) {
    begin(Mode::Two);
    stopFish();
    FrozenBeaks_PenguinController& red = penguin(Side::Red);
    Object& body = red.object();
    put(body, {-2, -4});
    hold(Side::Red, {1, 0});
    EXPECT_NEAR(velocity(body).x, red.moveSpeed, kNear);
    EXPECT_NEAR(body.angle(), -90, 0.1f) << "the picture faces the way it walks";
    rig.wait(0.5);
    // Setting the penguin back before and after the long walk keeps it on open ice, so that a wall
    // or the hole cannot be what changes its state.
    put(body, {-2, -4});
    rig.wait(5);
    put(body, {-2, -4});
    EXPECT_TRUE(red.canMove) << "walking never locks";
    EXPECT_TRUE(red.isMoving);

    lift(Side::Red);
    EXPECT_TRUE(red.isSliding);
    EXPECT_NEAR(length(velocity(body)), red.slideSpeed, kNear);
    EXPECT_EQ(red.joystick->direction(), Vec2(1, 0)) << "the stick keeps its way after a release";
    put(body, {-3, -4});
    // The slide is slowed to a crawl of 0.1 so that it runs out by its time limit, without
    // reaching a wall first. The extra 0.1 seconds in the next wait carries the test just past
    // that limit.
    body.get<Body>().velocity = {0, 0.1f};
    rig.wait(red.maxSlideDuration + 0.1);
    EXPECT_FALSE(red.canMove);
    EXPECT_FALSE(red.isSliding);
    // The lock began up to about 0.1 seconds ago. After 0.5 seconds more the penguin must still
    // stand, and after a further 0.6, about 1.2 in all, it must be free, which places the end of
    // the lock between the two.
    rig.wait(0.5);
    EXPECT_EQ(velocity(body), Vec2{}) << "a locked penguin stands still";
    rig.wait(0.6);
    EXPECT_TRUE(red.canMove);
}

TEST_F(FrozenBeaks, EveryOtherReleaseTakesAFrameMoreToStartItsSlide) {
    begin(Mode::Two);
    stopFish();
    FrozenBeaks_PenguinController& red = penguin(Side::Red);
    put(red.object(), {-2, -4});
    // The expected number of frames from each release to its slide, for three releases in a row.
    // For 1 the inner loop is skipped and the first step must start the slide; for 2 the first
    // step must leave it unstarted and the second must start it.
    for (const int framesToSlide : {1, 2, 2}) {
        hold(Side::Red, {0, 1});
        rig.wait(0.1);
        put(red.object(), {-2, -4});
        // Uses the rig directly because the fixture's lift() also steps a frame, which would spoil
        // the count.
        rig.lift(0);
        for (int frame = 1; frame < framesToSlide; ++frame) {
            rig.step();
            EXPECT_FALSE(red.isSliding) << framesToSlide;
        }
        rig.step();
        EXPECT_TRUE(red.isSliding) << framesToSlide;
    }
}

TEST_F(FrozenBeaks, AWallTurnsASlideBackAtSlidingSpeedAndKeepsItsClock) {
    begin(Mode::Two);
    stopFish();
    FrozenBeaks_PenguinController& red = penguin(Side::Red);
    Object& body = red.object();
    const float right = camera().view().max.x;
    // Starting 1.6 from the right edge of the view leaves a short run before the bounce, while the
    // slide still has time left on its clock.
    put(body, {right - 1.6f, -4});
    hold(Side::Red, {1, 0});
    lift(Side::Red);
    ASSERT_TRUE(red.isSliding);
    ASSERT_TRUE(rig.waitUntil([&] { return velocity(body).x < 0; }, 2));
    EXPECT_NEAR(velocity(body).x, -red.slideSpeed, 0.05f);
    EXPECT_NEAR(red.lastDirection.x, -1, 0.01f);
    EXPECT_TRUE(red.isSliding);
    // The timer counts up from the start of the slide. Had the bounce restarted it, it would be
    // close to zero on this frame, since the wait ends as soon as the velocity turns.
    EXPECT_GT(red.slideTimer, 0.2f) << "the bounce does not restart the slide";
}

TEST_F(FrozenBeaks, BumpingTheOtherPenguinLocksTheOneThatCouldMove) {
    begin(Mode::Two);
    stopFish();
    FrozenBeaks_PenguinController& red = penguin(Side::Red);
    FrozenBeaks_PenguinController& blue = penguin(Side::Blue);
    put(red.object(), {-2, -3});
    // Blue stands 1.5 straight above red, so holding red's stick up walks it into blue without any
    // steering.
    put(blue.object(), {-2, -1.5f});
    hold(Side::Red, {0, 1});
    ASSERT_TRUE(rig.waitUntil([&] { return !red.canMove; }, 1));
    EXPECT_FALSE(blue.canMove) << "both were free to move";
    EXPECT_FALSE(red.isMoving);
    rig.wait(1.1);
    EXPECT_TRUE(red.canMove);
}

// A lock that is pending when the penguin falls must not hand it back while it is out of play.
TEST_F(FrozenBeaks, TheHoleTakesAPenguinOutOfPlayAndBringsItBackFromItsOwnEnd) {
    begin(Mode::Two);
    stopFish();
    FrozenBeaks_PenguinController& red = penguin(Side::Red);
    Object& body = red.object();
    const Vec3 start = red.initialPosition;
    put(red.object(), {-2, -3});
    put(penguin(Side::Blue).object(), {-2, -1.6f});
    hold(Side::Red, {0, 1});
    ASSERT_TRUE(rig.waitUntil([&] { return !red.canMove; }, 1)) << "locked by the bump";
    put(penguin(Side::Blue).object(), {-3, 5});
    // Blue is moved away first so that it takes no further part. Red then lands 0.6 below the
    // hole's middle, near enough to start falling within 0.2 seconds, while the lock from the bump
    // is still running.
    put(body, match().holePosition->position() + Vec2{0, -0.6f});
    ASSERT_TRUE(rig.waitUntil([&] { return red.falling(); }, 0.2));
    EXPECT_FALSE(red.joystick->isPointerDown) << "a finger kept down walks no more";

    double back = 0;
    const double fell = clock().time();
    bool everFree = false;
    // Looks at each frame because the bump's lock would run out early in the fall, and a brief
    // moment of freedom would be missed by a check at the end. The limit of 6 seconds stops a fall
    // that does not end from hanging the test; `back` then stays 0 and fails the comparison with
    // 4.8.
    while (red.falling() && clock().time() - fell < 6) {
        rig.step();
        if (red.canMove && red.falling()) everFree = true;
        if (!red.falling()) back = clock().time() - fell;
    }
    EXPECT_FALSE(everFree);
    EXPECT_NEAR(back, 4.8, 0.1);
    EXPECT_NEAR(distance(body.position(), Vec2(start)), 0, 0.01f);
    EXPECT_EQ(body.scale(), Vec2(1, 1));
    rig.wait(0.3);
    EXPECT_EQ(velocity(body), Vec2{}) << "the finger still down does not walk it";
    // The fall has cleared the stick's pressed state, so the finger has to leave the screen and
    // touch again before the penguin obeys it.
    lift(Side::Red);
    hold(Side::Red, {1, 0});
    EXPECT_NEAR(velocity(body).x, red.moveSpeed, kNear);
}

TEST_F(FrozenBeaks, AFishIsGoneOnceThoughBothPenguinsScoreIt) {
    begin(Mode::Two);
    stopFish();
    FrozenBeaks_Fish& fish = landedFish({2, -3});
    // This handle turns false once the object is gone, which the plain reference `fish` cannot
    // show. After the shrink has finished, `fish` must not be used.
    const Ref<Object> eaten = fish.object();
    const int count = match().fishCount;
    put(penguin(Side::Red).object(), {2, -3});
    rig.wait(0.05);
    EXPECT_EQ(match().player1Score, 1);
    EXPECT_TRUE(fish.isDestroyed);
    EXPECT_FALSE(fish.shadow && fish.shadow->activeSelf());
    // The red penguin steps off and back on during the shrink; the blue one arrives too.
    put(penguin(Side::Red).object(), {-3, -3});
    rig.wait(0.05);
    put(penguin(Side::Red).object(), {2, -3});
    put(penguin(Side::Blue).object(), {2.4f, -3});
    rig.wait(0.05);
    // Red's return adds nothing, so it stays at 1, while blue gets its own point from the same
    // fish during the shrink. The fish still leaves the count once, not once per scorer.
    EXPECT_EQ(match().player1Score, 1);
    EXPECT_EQ(match().player2Score, 1);
    rig.wait(0.4);
    EXPECT_FALSE(eaten);
    EXPECT_EQ(match().fishCount, count - 1);
    EXPECT_EQ(match().redScoreText->text, "1");
}

TEST_F(FrozenBeaks, AFishOnItsWayOutOfTheHoleCannotBeEaten) {
    begin(Mode::Two);
    ASSERT_TRUE(rig.waitUntil([] { return scene().findTagged(kFishTag) != nullptr; }, 3));
    Object& fish = *scene().findTagged(kFishTag);
    const Ref<Object> rising = fish;
    const Vec2 hole = match().holePosition->position();
    // The script becomes enabled when the fish lands, which ends the loop. Until then the penguin
    // is moved onto the fish on each frame, and the bound of 1000 frames keeps the test finite if
    // it does not land.
    for (int frame = 0; frame < 1000 && !fish.get<FrozenBeaks_Fish>().enabled(); ++frame) {
        // On the fish wherever it is, once the penguin would be clear of the hole there.
        if (distance(fish.position(), hole) > 1.3f)
            put(penguin(Side::Red).object(), fish.position());
        rig.step();
    }
    EXPECT_EQ(match().player1Score, 0);
    EXPECT_TRUE(rising);
    EXPECT_NEAR(fish.get<FrozenBeaks_Fish>().initialScale.x, 0.3f, 0.01f) << "it lands at 0.3";
    // The penguin goes away for a moment and comes back, so that it meets the fish afresh now that
    // it has landed.
    put(penguin(Side::Red).object(), {-3, -6});
    rig.wait(0.05);
    put(penguin(Side::Red).object(), fish.position());
    rig.wait(0.05);
    EXPECT_EQ(match().player1Score, 1) << "once it has landed";
}

TEST_F(FrozenBeaks, NoFishComesWhileThirtyLieUneatenAndTheFirstComesAfterTwoSeconds) {
    // Enters the game without begin(), whose extra frame would shift the timing. The first fish is
    // expected between 1.9 and 2.1 seconds after the penguins become active.
    rig.enter(kGame, Mode::Two);
    ASSERT_TRUE(rig.waitUntil([] { return match().player1->object().active(); }));
    rig.wait(1.9);
    EXPECT_EQ(match().fishCount, 0);
    rig.wait(0.2);
    EXPECT_EQ(match().fishCount, 1);
    // No penguin eats a fish meanwhile.
    for (Side side : {Side::Red, Side::Blue})
        penguin(side).object().get<Collider>().setEnabled(false);
    stopFish();
    // A wait that had begun before the ice was full still ends in a fish.
    rig.wait(3);
    // Depending on that pending wait, the count is now at kMostFish or one over, so the next check
    // compares with what was found and not with the constant.
    const int full = match().fishCount;
    rig.wait(4);
    EXPECT_EQ(match().fishCount, full);
    // One free place lets one fish come, after which the count is full again and must stay there.
    match().fishCount = FrozenBeaks_Manager::kMostFish - 1;
    rig.wait(3);
    EXPECT_EQ(match().fishCount, FrozenBeaks_Manager::kMostFish);
}

TEST_F(FrozenBeaks, TheThirtiethFishEndsTheMatchOnceAndLeavesWithoutAnAdvertisement) {
    begin(Mode::Two);
    // One point short of the goal, the first call ends the match at 30 and the two after it must
    // change nothing. The win picture is then expected between 0.9 and 1.1 seconds later.
    match().player1Score = match().winningScore - 1;
    match().IncrementScore(kPlayer1);
    match().IncrementScore(kPlayer1);
    match().IncrementScore(kPlayer2);
    EXPECT_TRUE(match().isGameComplete);
    EXPECT_EQ(match().player1Score, 30);
    EXPECT_EQ(match().player2Score, 0) << "nothing scores after the end";
    rig.wait(0.9);
    EXPECT_FALSE(match().redWin->activeSelf());
    rig.wait(0.2);
    EXPECT_TRUE(match().redWin->activeSelf());
    EXPECT_FALSE(match().blueWin->activeSelf());
    EXPECT_EQ(rig.results(), std::vector<std::string>{"red"});
    ASSERT_TRUE(rig.waitUntil([this] { return rig.atHub(); }, 2.5));
    EXPECT_EQ(rig.ads(), 0);
}

TEST_F(FrozenBeaks, TheLevelIsTheSliderRoundedHalvesToEven) {
    rig.open(kGame);
    rig.tapButton("Play the computer");
    rig.step();
    Slider& slider = *match().difficultySlider;
    // Lets the slider hold fractions, so that the rounding under test is done by the match and not
    // by the slider.
    slider.wholeNumbers = false;
    using Level = BotDifficultyLevel;
    // The halves tell the roundings apart: 0.5 goes down to 0, Easy, and 1.5 goes up to 2, Hard.
    // Rounding halves upwards would make 0.5 Normal, and cutting off the fraction would make 1.5
    // Normal.
    const std::vector<std::pair<float, Level>> cases{
        {0.4f, Level::Easy}, {0.5f, Level::Easy}, {1.5f, Level::Hard}, {1.2f, Level::Normal}};
    for (const auto& [value, level] : cases) {
        slider.setValue(value);
        EXPECT_EQ(match().CurrentDifficultyLevel, level) << value;
    }
    slider.setValue(0);
    rig.tapButton("Play");
    rig.wait(0.5);
    EXPECT_EQ(match().CurrentDifficultyLevel, Level::Easy) << "hiding the menu changes nothing";
    EXPECT_TRUE(match().isBotMode);
}

TEST_F(FrozenBeaks, AgainstTheComputerBlueHasNoStickAndTheComputerMoves) {
    begin(Mode::Hard);
    EXPECT_FALSE(penguin(Side::Blue).enabled());
    EXPECT_FALSE(penguin(Side::Blue).joystick->object().active());
    EXPECT_EQ(computer().moveSpeed, 7);
    const Vec2 start = computer().object().position();
    rig.wait(2);
    EXPECT_GT(distance(computer().object().position(), start), 0.5f);
}

TEST_F(FrozenBeaks, WithNoFishTheComputerAmblesAndABumpNeverLocksIt) {
    begin(Mode::Normal);
    stopFish();
    FrozenBeaks_BotController& bot = computer();
    rig.wait(1.1);
    EXPECT_FALSE(bot.isSliding);
    EXPECT_NEAR(length(velocity(bot.object())), 1, 0.05f) << "a random walk at speed 1";

    put(penguin(Side::Red).object(), {-2, 2});
    // The computer starts 1.2 above red and heads straight down at its walking speed, so they meet
    // within the half second. Red, which could move, is locked by it; the computer walks on at
    // speed 1.
    put(bot.object(), {-2, 3.2f});
    bot.object().get<Body>().velocity = {0, -1};
    rig.wait(0.5);
    EXPECT_TRUE(bot.canMove);
    EXPECT_NEAR(length(velocity(bot.object())), 1, 0.05f);
    EXPECT_FALSE(penguin(Side::Red).canMove);
}

TEST_F(FrozenBeaks, TheComputerSlidesAtTheNearestFishAndSkipsDecisionsWhileSliding) {
    begin(Mode::Hard);
    stopFish();
    FrozenBeaks_BotController& bot = computer();
    put(bot.object(), {-2, 4});
    // This fish is 4 to the right and the next one 10 below, so the slide has to go right, at the
    // Hard speed of 7.
    landedFish({2, 4});
    landedFish({-2, -6});
    bot.MoveBot();
    ASSERT_TRUE(bot.isSliding);
    EXPECT_NEAR(velocity(bot.object()).x, 7, 0.4f);
    const Vec2 heading = bot.lastDirection;
    // Now a fish lies just 1 away. Deciding again would turn the computer downwards, so an
    // unchanged heading shows that the call was ignored during the slide.
    landedFish({-2, 3});
    bot.MoveBot();
    EXPECT_EQ(bot.lastDirection, heading);
}

TEST_F(FrozenBeaks, TheComputerSteersAsideOnlyWhenTheHoleIsNearerAndAhead) {
    begin(Mode::Hard);
    stopFish();
    FrozenBeaks_BotController& bot = computer();
    const Vec2 hole = match().holePosition->position();
    // The penguin is 3 above the hole. A fish 5 below the hole is 8 away, so the hole comes first;
    // one 2 above the hole is 1 away, so the way stays as it was.
    put(bot.object(), hole + Vec2{0, 3});
    rig.step();
    const Vec2 down{0, -1};
    // Towards a fish beyond the hole: aside, towards where the ray from the penguin meets a wall.
    const Vec2 aside = bot.AvoidHole(down, hole + Vec2{0, -5});
    // Left and right are both accepted, hence the absolute value.
    EXPECT_NEAR(std::abs(aside.x), 1, 0.01f);
    EXPECT_NEAR(aside.y, 0, 0.01f);
    EXPECT_EQ(bot.AvoidHole(down, hole + Vec2{0, 2}), down) << "the fish is nearer than the hole";
    // The fish is about 8.9 away, farther than the hole at 3, but this way points some 63 degrees
    // aside from the hole, so distance alone must not cause a detour.
    EXPECT_EQ(bot.AvoidHole(normalized(Vec2{1, -0.5f}), hole + Vec2{4, -5}),
              normalized(Vec2{1, -0.5f}))
        << "the hole is not ahead";
}

TEST_F(FrozenBeaks, TheStartButtonCountsOnce) {
    rig.open(kGame);
    match().StartCountdown();
    match().StartCountdown();
    // Three seconds of countdown, then just over the two until the first fish. A second countdown
    // running alongside would bring a second fish by then.
    rig.wait(3 + 2.1);
    EXPECT_EQ(match().fishCount, 1);
}

TEST_F(FrozenBeaks, LeavingInTheMiddleOfAFallLeavesAFreshRaceBehind) {
    begin(Mode::Two);
    // Puts red within the hole's reach, so that the exit half a second later interrupts the fall
    // before its delayed steps have finished.
    put(penguin(Side::Red).object(), match().holePosition->position() + Vec2{0, -0.9f});
    rig.wait(0.5);
    rig.tapButton("Exit");
    ASSERT_TRUE(rig.waitUntil([this] { return rig.atHub(); }));
    EXPECT_EQ(clock().scale, 1);
    // Enters the game again in the same session, so a score, mode or lock left over from the
    // interrupted match would show up in the checks below.
    begin(Mode::Two);
    EXPECT_EQ(match().player1Score, 0);
    EXPECT_FALSE(match().isBotMode);
    EXPECT_TRUE(penguin(Side::Red).canMove);
}

} // namespace
} // namespace vantorel::frozenbeaks
