/*
 * Plays whole matches through a simulated screen and checks what a player would see: plates,
 * countdown, scores, results and the way back to the hub. The fixture taps hands and lets time
 * run, while free helpers look up the current round and the score holder afresh, since a round's
 * scene is replaced after each result. Times are counted from the moment enter() returns. The
 * rules of who wins and the camera fitting are checked apart, without the fixture.
 */
#include <gtest/gtest.h>

#include "games/rockpaperscissors/game.h"
#include "games/rockpaperscissors/menus.h"
#include "games/rockpaperscissors/round.h"
#include "games/rockpaperscissors/spare/camera_viewport.h"
#include "tools/rig/rig.h"

namespace vantorel::rockpaperscissors {
namespace {

// Dereferences the current round, so it may be called only while there is one; where a match has
// ended, the tests look at GameManager_RPC::instance itself.
GameManager_RPC& round() { return *GameManager_RPC::instance; }
// Null once the match has been cleared away, which is how the tests tell that no score is left
// behind.
ScoreRound_RPC* holder() { return scene().find<ScoreRound_RPC>(); }
bool isOut(Side side, Choice choice) {
    return round().buttonOf(side, choice).object().childAt(1).activeSelf();
}
std::string plateOf(Side side, Choice choice) {
    return round().buttonOf(side, choice).object().get<Sprite>().picture;
}

class RockPaperScissors : public testing::Test {
protected:
    void press(Side side, Choice choice) { rig.tap(round().buttonOf(side, choice).object()); }
    /// Presses the hands given, if any, and waits for the next round's scene.
    void playRound(Choice red, Choice blue) {
        // kNoChoice stands for a side that does not press, so passing it twice just waits for the
        // round to pass.
        if (red != kNoChoice) press(Side::Red, red);
        if (blue != kNoChoice) press(Side::Blue, blue);
        const int loads = scene().loads();
        // A failed ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(rig.waitUntil([&] { return scene().loads() != loads; }));
    }
    /// Waits until that many seconds after the round's scene loaded.
    void waitUntilSecond(double seconds) { rig.wait(loadedAt + seconds - clock().time()); }
    void enter(Mode mode) {
        rig.enter(kGame, mode);
        // waitUntilSecond() counts from here, so a test that uses it must come in through this
        // enter() and not through rig.enter().
        loadedAt = clock().time();
    }
    void waitForResult() {
        ASSERT_TRUE(rig.waitUntil([] { return !round().timerIsRunning; }));
    }

    Rig rig{kGame};
    double loadedAt = 0;
};

TEST(RockPaperScissorsRules, EachHandBeatsOneAndAnyHandBeatsNone) {
    // Three wins for red, the same three turned round for blue, a tie, and the cases with a hand
    // missing. Two missing hands are an outcome of their own, not a tie.
    const std::tuple<Choice, Choice, Outcome> cases[] = {
        {kRock, kScissors, Outcome::RedWins},
        {kScissors, kPaper, Outcome::RedWins},
        {kPaper, kRock, Outcome::RedWins},
        {kScissors, kRock, Outcome::BlueWins},
        {kPaper, kScissors, Outcome::BlueWins},
        {kRock, kPaper, Outcome::BlueWins},
        {kPaper, kPaper, Outcome::Tie},
        {kRock, kNoChoice, Outcome::RedWins},
        {kNoChoice, kScissors, Outcome::BlueWins},
        {kNoChoice, kNoChoice, Outcome::NeitherChose}};
    for (const auto& [red, blue, outcome] : cases) {
        EXPECT_EQ(decide(red, blue), outcome) << char(red) << " against " << char(blue);
    }
}

TEST_F(RockPaperScissors, ARoundIsDecidedWhenItsCountRunsOutAndShowsOnlyTheWinningHand) {
    enter(Mode::Two);
    press(Side::Red, kRock);
    // The later press must replace the first: paper beats blue's rock, whereas the rock pressed
    // before it would only tie.
    press(Side::Red, kPaper);
    press(Side::Blue, kRock);
    EXPECT_EQ(plateOf(Side::Red, kPaper), round().defaultButtonSprite)
        << "between two people a choice is hidden until the count runs out";
    waitUntilSecond(3.4);
    EXPECT_EQ(round().Timertext->text, "") << "the hands swing after three seconds";
    waitUntilSecond(3.6);
    EXPECT_EQ(round().Timertext->text, "4");
    waitUntilSecond(5.4);
    EXPECT_EQ(round().Timertext->text, "1");
    EXPECT_EQ(holder()->P1_Currentscore, 0);

    waitForResult();
    EXPECT_EQ(holder()->P1_Currentscore, 1);
    EXPECT_EQ(holder()->Red_Score->text, "1");
    EXPECT_EQ(plateOf(Side::Red, kPaper), round()._RedSelectedSprite);
    EXPECT_EQ(plateOf(Side::Blue, kRock), round()._BlueSelectedSprite);
    EXPECT_EQ(round().Redsprite->picture, painted(round().Paper, kRed));
    // Only red's paper stays in; all three of blue's hands are marked out, the pressed rock among
    // them.
    for (const Choice each : kChoices) {
        EXPECT_EQ(isOut(Side::Red, each), each != kPaper);
        EXPECT_TRUE(isOut(Side::Blue, each));
    }
    press(Side::Red, kScissors);
    EXPECT_EQ(round().Player1Choice, kPaper) << "the buttons are off once the count is out";

    // Two seconds later the next round comes, and counts out three seconds after its load.
    const int loads = scene().loads();
    // Together with the 0.2 seconds allowed below, this pins the load to between 1.9 and 2.1
    // seconds after the result.
    rig.wait(1.9);
    EXPECT_EQ(scene().loads(), loads);
    ASSERT_TRUE(rig.waitUntil([&] { return scene().loads() != loads; }, 0.2));
    EXPECT_EQ(holder()->Current_Round, 2);
    // The score holder outlives the load, and the new scene must not bring a second one.
    EXPECT_EQ(scene().findAll<ScoreRound_RPC>().size(), 1U);
    rig.wait(2.9);
    EXPECT_TRUE(round().timerIsRunning);
    rig.wait(0.2);
    EXPECT_FALSE(round().timerIsRunning);
    // The 1 is red's point from the first round, carried over.
    EXPECT_EQ(holder()->P1_Currentscore + holder()->P2_Currentscore, 1)
        << "nobody pressed, so nobody scores";
    for (const Choice each : kChoices)
        EXPECT_TRUE(isOut(Side::Red, each) && isOut(Side::Blue, each));
}

TEST_F(RockPaperScissors, TheComputerChoosesAfterThreeSecondsAtFirstAndAtOnceLater) {
    enter(Mode::Computer);
    press(Side::Blue, kRock);
    press(Side::Red, kScissors);
    EXPECT_EQ(round().Player2Choice, kNoChoice) << "the computer's buttons are not red's to press";
    // Against the computer red's choice shows at once, unlike between two people.
    EXPECT_EQ(plateOf(Side::Red, kScissors), round()._RedSelectedSprite);
    EXPECT_EQ(plateOf(Side::Red, kRock), round().defaultButtonSprite);
    waitUntilSecond(2.9);
    EXPECT_EQ(round().Player2Choice, kNoChoice);
    waitUntilSecond(3.1);
    EXPECT_NE(round().Player2Choice, kNoChoice);

    // Presses nothing more: the scissors chosen above still stand, and this only waits for the
    // next scene.
    playRound(kNoChoice, kNoChoice);
    // Two frames are far short of the three seconds of the first round, so a choice by now was
    // made at once.
    rig.step(2);
    EXPECT_NE(round().Player2Choice, kNoChoice);
    EXPECT_EQ(plateOf(Side::Red, kScissors), round().defaultButtonSprite);
}

TEST_F(RockPaperScissors, AMatchLeadAfterSixRoundsEndsItAtOnceWithOneResult) {
    rig.enter(kGame, Mode::Two);
    // Rock loses to paper four times and paper ties twice, which leaves blue ahead by 4 to 0 after
    // six rounds.
    for (const Choice red : {kRock, kRock, kRock, kRock, kPaper, kPaper}) playRound(red, kPaper);
    rig.step();
    EXPECT_EQ(rig.results(), std::vector<std::string>{"blue"});
    EXPECT_FALSE(GameManager_RPC::instance) << "no seventh round is played";
    EXPECT_EQ(holder()->Blue_Score->text, "4");
    ASSERT_TRUE(rig.waitUntil([&] { return rig.atHub(); }, 2.1));
    EXPECT_EQ(rig.ads(), 1);
    EXPECT_FALSE(holder());
}

TEST_F(RockPaperScissors, ALevelMatchGoesOnInSuddenDeathUntilARoundHasAWinner) {
    // The seventh round ends the match as soon as it is won; a later one when the next loads.
    for (const bool seventhDecides : {true, false}) {
        enter(Mode::Two);
        // Three rocks lose to paper and three scissors beat it, so the sixth round ends level at 3
        // to 3.
        for (const Choice red : {kRock, kRock, kRock, kScissors, kScissors, kScissors})
            playRound(red, kPaper);
        if (!seventhDecides) {
            // A tie and a round without hands leave the score level, which takes the match through
            // rounds seven and eight to the ninth.
            playRound(kRock, kRock);
            playRound(kNoChoice, kNoChoice);
            EXPECT_EQ(holder()->Current_Round, 9);
        }
        // On the second pass this also shows that the first match's result is no longer listed.
        EXPECT_TRUE(rig.results().empty());
        // Red presses nothing, so any hand wins the round for blue.
        press(Side::Blue, kScissors);
        waitForResult();
        rig.step(2);
        if (!seventhDecides) {
            EXPECT_TRUE(rig.results().empty());
            const int loads = scene().loads();
            ASSERT_TRUE(rig.waitUntil([&] { return scene().loads() != loads; }, 2.1));
            rig.step(2);
        }
        EXPECT_EQ(rig.results(), std::vector<std::string>{"blue"});
        EXPECT_FALSE(rig.shows("Sudden death")) << "behind the result";
        EXPECT_FALSE(GameManager_RPC::instance) << "the round that would follow is stopped";
        ASSERT_TRUE(rig.waitUntil([&] { return rig.atHub(); }, 2.1));
        EXPECT_EQ(holder(), nullptr);
        rig.settle();
    }
    // The count of ads runs on over both passes, one for each match.
    EXPECT_EQ(rig.ads(), 2);
}

TEST_F(RockPaperScissors, LeavingAtAnyMomentLeavesNoMatchBehind) {
    rig.enter(kGame, Mode::Computer);
    waitForResult();
    // Measures the frames from a result to the next load, so that the second visit can let go of
    // Exit in exactly that frame.
    int framesToNextRound = 0;
    for (const int loads = scene().loads(); scene().loads() == loads; ++framesToNextRound)
        rig.step();
    rig.tapButton("Exit");
    EXPECT_TRUE(rig.atHub());
    EXPECT_FALSE(holder());
    rig.settle();

    // The exit is let go of in the very frame in which the next round would load.
    rig.open(kGame);
    rig.tapButton("Two players");
    waitForResult();
    EXPECT_FALSE(MainMenu_RPC::AI_mode) << "a new menu forgets the last one's mode";
    // The finger goes down early and stays down, as it is the lift that must fall together with
    // the load.
    rig.touch(1, screenPoint(*rig.reachable("Exit")));
    // Stops one frame short. Had the count been 120, this would run 119, and the step after the
    // lift would be the 120th.
    rig.step(framesToNextRound - 1);
    rig.lift(1);
    rig.step();
    EXPECT_TRUE(rig.atHub());
    // Gives a load that was still pending time to show itself, were it to pull the player out of
    // the hub.
    rig.wait(0.5);
    EXPECT_TRUE(rig.atHub());
    EXPECT_FALSE(holder());
    EXPECT_EQ(rig.ads(), 2);
}

TEST(RockPaperScissorsCamera, KeepsTheHeightInPortraitAndTheWidthInLandscape) {
    Engine engine;
    const float aspect = screen().size().x / screen().size().y;
    for (const auto& [constraint, width, height] :
         {std::tuple{Constraint::Portrait, 10 * aspect, 10.0f},
          {Constraint::Landscape, 10.0f, 10 / aspect}}) {
        // Off the origin, so that corners which ignored the camera's position would fail: in
        // landscape the left edge lies at 2 - 5 = -3.
        Object& eye = scene().create({.at = {2, 1}});
        // The handler looks up the camera on its own object when it is created, so the camera is
        // added first.
        eye.add<Camera>();
        const auto& fitted =
            eye.add<CameraViewportHandler>({.UnitsSize = 10, .constraint = constraint});
        engine.frame();
        EXPECT_FLOAT_EQ(eye.get<Camera>().size, height / 2);
        EXPECT_FLOAT_EQ(fitted.Width(), width);
        EXPECT_EQ(fitted.TopRight(), (Vec3{2 + width / 2, 1 + height / 2, 0}));
        EXPECT_EQ(fitted.MiddleLeft(), (Vec3{2 - width / 2, 1, 0}));
    }
}

} // namespace
} // namespace vantorel::rockpaperscissors
