/*
 * Checks seven-up with a table test for the payout rule, a fixture that plays rounds through taps
 * and timed waits, and a separate test for the spare countdown. In the fixture, begin() enters a
 * match and notes its start, load() fixes the dice, and the waits then stop just before or after a
 * moment that matters. The two time constants carry those waits, so they have to follow the game's
 * timing.
 */
#include <gtest/gtest.h>

#include "games/sevenup/game.h"
#include "games/sevenup/match.h"
#include "games/sevenup/menus.h"
#include "games/sevenup/rules.h"
#include "games/sevenup/score.h"
#include "games/sevenup/spare/timer.h"
#include "tools/rig/rig.h"

namespace vantorel::sevenup {
namespace {

/// From the start of the scene: the countdown, then two seconds of bets.
constexpr double kFirstRoll = 4.5;
/// A roll, the bets settled, and four seconds of bets.
constexpr double kRoundSeconds = 8;

GameManager_7up& match() { return *GameManager_7up::instance; }
Score_7up& score() { return *match().score; }

TEST(SevenUpRules, EachBetPaysOnItsOwnSumsAndAMissCostsAPointWhileThereIsOne) {
    struct Case {
        int points;
        int sum;
        std::string_view bet;
        int after;
    };
    // A hit on seven pays 5, a hit on up or down pays 1, and a miss takes 1 but stops at 0.
    // Placing no bet counts as a miss: 2 points become 1.
    const Case cases[] = {
        {0, 7, kSeven, 5},  {3, 7, kUp, 2},     {3, 7, kDown, 2},  {0, 8, kUp, 1},
        {2, 12, kUp, 3},    {2, 6, kUp, 1},     {0, 2, kDown, 1},  {4, 6, kDown, 5},
        {4, 9, kDown, 3},   {1, 12, kSeven, 0}, {0, 3, kSeven, 0}, {2, 7, kNoBet, 1},
        {0, 11, kNoBet, 0},
    };
    for (const auto& [points, sum, bet, after] : cases)
        EXPECT_EQ(afterBet(points, sum, bet), after) << points << " points, sum " << sum;
}

class SevenUp : public testing::Test {
protected:
    // Runs after each fixture test while the rig is still alive, so a fault that no expectation
    // caught still fails the test.
    void TearDown() override { EXPECT_TRUE(engine().faults().empty()); }

    // The start is noted after the first step, so scene times count from there. An ASSERT that
    // fails here leaves only this helper, and the calling test goes on.
    void begin(Mode mode) {
        rig.enter(kGame, mode);
        ASSERT_EQ(scene().name(), kPlayScene);
        rig.step();
        startedAt = clock().time();
    }
    /// Until `seconds` after the start of the scene.
    void waitUntilSceneTime(double seconds) { rig.wait(seconds - (clock().time() - startedAt)); }
    /// Makes the dice of the round in play land on these faces.
    static void load(int first, int second) {
        match().Dice1Ref->finalSide = first;
        match().Dice2Ref->finalSide = second;
        // Sum is kept apart from the faces, so it has to be set with them or the two would
        // disagree.
        match().Sum = first + second;
    }
    void bet(Side side, int option) { rig.tap(match().buttonOf(side, option).object()); }
    /// Whether each of a side's buttons shows the mark of a bet that lost.
    static std::array<bool, kOptions> misses(Side side) {
        std::array<bool, kOptions> shown{};
        for (int option = 0; option < kOptions; ++option)
            shown[option] = match().buttonOf(side, option).object().childAt(0).activeSelf();
        return shown;
    }
    /// Until the dice of the round in play are rolled.
    void awaitRoll() {
        ASSERT_TRUE(rig.waitUntil([] { return !match().timerIsRunning; }));
    }
    static bool selected(Side side, int option) {
        return match().buttonOf(side, option).object().get<Sprite>().picture !=
               match().defaultAnswerSprite[static_cast<std::size_t>(option)];
    }

    Rig rig{kGame};
    double startedAt = 0;
};

TEST_F(SevenUp, BetsAreSettledTwoSecondsAfterTheRollAndTheMarksShowWhatLost) {
    begin(Mode::Two);
    bet(Side::Red, 1);
    bet(Side::Blue, 0);
    bet(Side::Blue, 2);
    EXPECT_EQ(match().Choice, kUp);
    EXPECT_EQ(match().Choice2, kDown) << "a side may change its bet";
    EXPECT_TRUE(selected(Side::Blue, 2));
    EXPECT_FALSE(selected(Side::Blue, 0));
    load(4, 5);

    waitUntilSceneTime(kFirstRoll - 0.3);
    ASSERT_TRUE(match().timerIsRunning);
    EXPECT_EQ(match().Timertext->text, "1");
    awaitRoll();
    EXPECT_FALSE(match().buttonOf(Side::Red, 0).interactable) << "bets are closed";
    bet(Side::Red, 0);
    EXPECT_EQ(match().Choice, kUp);
    // Bets settle 2 seconds after the roll. At 1.7 the dice already show their faces but no points
    // have moved; the further 0.3 brings the payout, where 9 is up: red gains 1 and blue's down
    // misses.
    rig.wait(1.7);
    EXPECT_EQ(match().Dice1Ref->anim->stateName(), "4");
    EXPECT_EQ(match().Dice2Ref->anim->stateName(), "5");
    EXPECT_EQ(score().P1_Currentscore, 0);
    rig.wait(0.3);
    EXPECT_EQ(score().P1_Currentscore, 1);
    EXPECT_EQ(score().P2_Currentscore, 0) << "a miss costs nothing at no points";
    EXPECT_EQ(score().Red_Score->text, "1");
    EXPECT_EQ(misses(Side::Red), (std::array{true, false, true}));
    // Red's winning button alone stays clear. Blue did not end on up, so even the option that won
    // is marked on its side.
    EXPECT_EQ(misses(Side::Blue), (std::array{true, true, true}));
}

TEST_F(SevenUp, AnUnchangedBetStandsInTheNextRoundThoughItsButtonNoLongerShowsIt) {
    begin(Mode::Two);
    bet(Side::Red, 0);
    load(3, 4);
    awaitRoll();
    rig.wait(4.1);
    EXPECT_EQ(score().P1_Currentscore, kSevenPoints);
    EXPECT_EQ(score().Current_Round, 2);
    EXPECT_TRUE(match().buttonOf(Side::Red, 0).interactable);
    EXPECT_FALSE(selected(Side::Red, 0));
    EXPECT_EQ(misses(Side::Red), (std::array{false, false, false}));
    EXPECT_EQ(match().Dice1Ref->anim->stateName(), "Waiting");

    load(6, 2);
    // With the 4.1 seconds already waited this is 7.9 after the first roll, just short of the 8 a
    // round takes.
    rig.wait(3.8);
    EXPECT_TRUE(match().timerIsRunning) << "four seconds of bets in later rounds";
    awaitRoll();
    rig.wait(2.1);
    // The sum of 8 misses the seven still standing from round one, which costs a point: 5 becomes
    // 4.
    EXPECT_EQ(score().P1_Currentscore, kSevenPoints - 1);
    EXPECT_EQ(score().P2_Currentscore, 0);
}

TEST_F(SevenUp, AfterSixRoundsTheMatchEndsOnceAndLeavesNothingBehind) {
    begin(Mode::Two);
    const Ref<EffectsVol> volume = EffectsVol::instance;
    // With six rounds this is 4.5 + 8 * 5 - 1 = 43.5 seconds, one before the last roll.
    waitUntilSceneTime(kFirstRoll + kRoundSeconds * (kRounds - 1) - 1);
    EXPECT_TRUE(rig.results().empty());
    EXPECT_EQ(score().Current_Round, kRounds);
    awaitRoll();
    // Nobody has bet, so settling takes a point from each side: 3 to 3 becomes 2 to 2, and the
    // match is still a draw.
    score().P2_Currentscore = score().P1_Currentscore = 3;

    rig.wait(4.1);
    EXPECT_EQ(rig.results(), std::vector<std::string>{"draw"});
    EXPECT_TRUE(rig.shows("MATCH DRAW"));
    EXPECT_FALSE(GameManager_7up::instance) << "there is no seventh round";
    for (const char* button : {"Red seven", "Blue down"})
        EXPECT_FALSE(scene().find(button)->get<Button>().interactable) << button;
    ASSERT_TRUE(rig.waitUntil([&] { return rig.atHub(); }, 2.1));
    EXPECT_EQ(rig.ads(), 1);
    EXPECT_FALSE(volume) << "the hub brings a new effects volume";
    rig.wait(1);
    EXPECT_NE(EffectsVol::instance, nullptr);
}

TEST_F(SevenUp, TheSideWithMorePointsWins) {
    for (const auto& [red, blue, result] : {std::tuple{4, 2, "red"}, {0, 1, "blue"}}) {
        begin(Mode::Two);
        score().P1_Currentscore = red;
        score().P2_Currentscore = blue;
        match().timerIsRunning = false;
        // A round past the last ends the match without playing it through. Each pass expects a
        // single result, so one left over from the pass before would fail it.
        score().Current_Round = kRounds + 1;
        rig.step(2);
        EXPECT_EQ(rig.results(), std::vector<std::string>{result});
        ASSERT_TRUE(rig.waitUntil([&] { return rig.atHub(); }, 2.1));
    }
}

TEST_F(SevenUp, TheComputerBetsOnItsOwnAndAPersonCannotBetForIt) {
    begin(Mode::Computer);
    bet(Side::Blue, 1);
    EXPECT_EQ(match().Choice2, kNoBet);
    waitUntilSceneTime(3.9);
    EXPECT_EQ(match().Choice2, kNoBet);
    waitUntilSceneTime(4.1);
    EXPECT_NE(match().Choice2, kNoBet) << "four seconds after the start";
    int chosen = 0;
    for (int option = 0; option < kOptions; ++option) chosen += selected(Side::Blue, option);
    EXPECT_EQ(chosen, 1);

    waitUntilSceneTime(kFirstRoll + 4.1);
    EXPECT_EQ(score().Current_Round, 2);
    EXPECT_NE(match().Choice2, kNoBet) << "it bets again in every round";
    rig.tapButton("Exit");
    ASSERT_TRUE(rig.waitUntil([&] { return rig.atHub(); }));

    // The earlier match was against the computer; were that setting kept, blue's tap would be
    // ignored as it was above.
    rig.enter(kGame, Mode::Two);
    rig.step();
    bet(Side::Blue, 1);
    EXPECT_EQ(match().Choice2, kUp) << "a new menu forgets the computer";
}

TEST_F(SevenUp, TheExitLeavesMidRoundWithAnAdvertisementAndNothingBehind) {
    // One exit falls in the countdown, the other a second after the roll, before the bets are
    // settled.
    for (const double at : {1.0, kFirstRoll + 1}) {
        begin(Mode::Computer);
        const Ref<EffectsVol> volume = EffectsVol::instance;
        rig.wait(at);
        rig.tapButton("Exit");
        ASSERT_TRUE(rig.waitUntil([&] { return rig.atHub(); }));
        EXPECT_FALSE(volume);
        EXPECT_FALSE(GameManager_7up::instance);
        EXPECT_EQ(clock().scale, 1);
        rig.settle();
    }
    EXPECT_EQ(rig.ads(), 2);
}

TEST(SevenUpTimer, CountsDownInWholeSecondsAndWhistlesOnce) {
    Rig rig{kGame};
    const Sound beep{{{.seconds = 0.05f}}};
    const Sound whistle{{{.seconds = 0.2f}}};
    Object& canvas = addCanvas();
    Object& holder = canvas.child();
    Label& count = holder.child().add<Label>();
    holder.child();
    Object& object = scene().create();
    object.add<AudioSource>();
    auto& timer = object.add<Timer>({.CountdownTimerText = count,
                                     .TimerCanvas = holder,
                                     .Whistle = &whistle,
                                     .Timerbeep = &beep});
    // Timer has no frame handler of its own, so the test calls the countdown by hand before each
    // step.
    const Action tick = [&timer] { timer.TimeBeforeGameStart(); };
    rig.step();

    std::vector<std::string> shown;
    // Counting from 3 to below 1 takes about 2 seconds, so the limit of 3 leaves room. Labels are
    // kept only when they change, and the count stops before it could round to 0.
    for (int frame = 0; frame < 3 * clock().frameRate && !timer.GameStart; ++frame) {
        tick();
        if (shown.empty() || shown.back() != count.text) shown.push_back(count.text);
        rig.step();
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1"}));
    EXPECT_TRUE(timer.GameStart);
    EXPECT_FALSE(timer.playaudio);
    tick();
    EXPECT_FALSE(holder.childAt(0).activeSelf());
    EXPECT_FALSE(holder.childAt(1).activeSelf());
}

} // namespace
} // namespace vantorel::sevenup
