/*
 * Plays exchanges through the rig, with fingers on the screen and a stepped clock, and checks
 * score, turns and flags at chosen moments. The fixture enters the game and waits out the
 * countdown; the tests then tap hands and read the match back through its static instance. Several
 * moments sit just before or after a limit, so a change to the match's timings needs new numbers
 * here.
 */
#include <gtest/gtest.h>

#include "games/handslap/game.h"
#include "games/handslap/match.h"
#include "tools/rig/rig.h"

namespace vantorel::handslap {
namespace {

class HandSlap : public testing::Test {
protected:
    void begin(Mode mode) {
        rig.enter(kGame, mode);
        rig.wait(2.6);
    }
    static GManager& match() { return *GManager::instance; }
    static PController2& hand(Side side) {
        return *(side == Side::Red ? match().player1 : match().player2);
    }
    /// A finger of that side's comes down on its hand, and lifts in the next frame.
    void tap(Side side, Vec2 off = {}) {
        const int finger = side == Side::Red ? 0 : 1;
        rig.touch(finger, screenPoint(hand(side).object()) + off);
        rig.step();
        rig.lift(finger);
    }
    std::pair<int, int> score() const { return {match().redScore, match().blueScore}; }
    static int effects() {
        int count = 0;
        scene().root().walk([&](Object& object) {
            count += object.find<Particles>() != nullptr;
            return object.active();
        });
        return count;
    }

    Rig rig{kGame};
};

TEST_F(HandSlap, APullAwayInTimeHandsOverTheAttackAndALateOneOrAFlinchScores) {
    struct Case {
        const char* what;
        bool slap;
        /// When blue pulls away, from red's slap.
        double pull;
        std::pair<int, int> score;
        Side attacker;
        int effects;
    };
    // The limit for pulling away lies between 0.3 and 0.6 s. A flinch costs blue a point with no
    // slap at all.
    const Case cases[] = {{"dodged", true, 0.3, {0, 0}, Side::Blue, 0},
                          {"too late", true, 0.6, {1, 0}, Side::Red, 1},
                          {"flinch", false, 0, {1, 0}, Side::Red, 0}};
    for (const Case& c : cases) {
        begin(Mode::Two);
        const double start = clock().time();
        // Waits to a moment counted from start, so frames used up by taps are not added on top:
        // after two of them, until(0.3) waits two frames less.
        const auto until = [&](double seconds) { rig.wait(start + seconds - clock().time()); };
        if (c.slap) {
            tap(Side::Red);
            rig.step();
            EXPECT_TRUE(hand(Side::Red).IsAnimationRunning(hand(Side::Red).hit)) << c.what;
            until(c.pull);
        }
        tap(Side::Blue);
        until(0.8);
        EXPECT_EQ(effects(), c.effects) << c.what;
        // 1.45 and 1.6 lie on either side of the end at 1.5 s.
        until(1.45);
        EXPECT_EQ(score(), std::pair(0, 0)) << c.what << ": the exchange lasts 1.5 s";
        until(1.6);
        EXPECT_EQ(score(), c.score) << c.what;
        EXPECT_EQ(hand(c.attacker).isTurn, true) << c.what;
        EXPECT_EQ(hand(opposite(c.attacker)).isTurn, false) << c.what;
        rig.tapButton("Exit");
    }
}

TEST_F(HandSlap, TapsBeforeTheStartOffTheHandOrTwiceInAnExchangeDoNothing) {
    // Entered without begin, so that the first two taps fall in the countdown.
    rig.enter(kGame, Mode::Two);
    tap(Side::Blue);
    tap(Side::Red);
    rig.wait(2.6);
    EXPECT_FALSE(match().hitInitiated || match().saveInitiated) << "during the countdown";
    tap(Side::Red, {0, 400});
    EXPECT_FALSE(match().hitInitiated) << "beside the hand";

    // Red keeps its finger down on its hand while blue taps, twice.
    rig.touch(0, screenPoint(hand(Side::Red).object()));
    rig.step(2);
    ASSERT_TRUE(match().hitInitiated);
    rig.wait(0.6);
    tap(Side::Blue);
    EXPECT_FALSE(match().saveInitiated) << "after the window";
    rig.lift(0);
    rig.wait(0.1);
    tap(Side::Red);
    // By now 0.6 + 0.1 + 0.85 = 1.55 s have gone since the first slap. Had the second restarted
    // the 1.5 s, no point would show yet.
    rig.wait(0.85);
    EXPECT_EQ(score(), std::pair(1, 0)) << "a second slap restarts nothing";
}

TEST_F(HandSlap, SixPointsWinOnceAndTheHubFollows) {
    begin(Mode::Two);
    for (int flinch = 0; flinch < 6; ++flinch) {
        tap(Side::Blue);
        rig.wait(1.55);
    }
    EXPECT_EQ(score(), std::pair(6, 0));
    EXPECT_TRUE(rig.shows("RED WIN"));
    tap(Side::Blue);
    tap(Side::Red);
    EXPECT_FALSE(match().hitInitiated || match().saveInitiated) << "the match is over";
    rig.wait(1.3);
    EXPECT_FALSE(rig.atHub());
    // Together with the wait above, the hub must come between 1.3 and 1.7 s after the taps.
    ASSERT_TRUE(rig.waitUntil([&] { return rig.atHub(); }, 0.4));
    EXPECT_EQ(rig.ads(), 1);
}

TEST_F(HandSlap, AWindowThatRunsOutToExactlyZeroStaysShut) {
    begin(Mode::Two);
    // A step of 1/64 s is exact in binary, so 0.75 s is 48 steps with no rounding and a timer can
    // meet zero exactly.
    clock().frameRate = 64;
    tap(Side::Red);
    rig.wait(0.75);
    tap(Side::Blue);
    rig.wait(1);
    EXPECT_EQ(score(), std::pair(1, 0));
}

// Red slaps at once whenever it may, and never pulls away: the computer must slap in every turn in
// which it attacks, however soon after the last exchange that comes, and it wins.
TEST_F(HandSlap, TheComputerSlapsInEveryTurnAndItsHandTakesNoTaps) {
    begin(Mode::Hard);
    tap(Side::Blue);
    rig.step();
    EXPECT_FALSE(match().saveInitiated);
    double waited = 0;
    while (!match().matchOver() && waited < 4) {
        const bool idle = !match().hitInitiated && !match().saveInitiated;
        if (idle && hand(Side::Red).isTurn) tap(Side::Red);
        // Measures one unbroken wait in blue's idle turn and goes back to zero otherwise. At four
        // seconds the loop gives up, so a computer that does not slap fails the test rather than
        // hanging it.
        waited = idle && hand(Side::Blue).isTurn ? waited + clock().delta() : 0;
        rig.step();
    }
    EXPECT_LT(waited, 3.1);
    EXPECT_EQ(match().blueScore, kPointsToWin);
}

TEST(HandSlapEffects, EachOfTheFirstThreeHasAQuarterOfTheDraws) {
    std::array<int, 4> counts{};
    // 99 draws cannot be shared evenly by four, so the last gets 24; at() throws on a number above
    // 3.
    for (int draw = 1; draw <= 99; ++draw) ++counts.at(GManager::effectNumber(draw));
    EXPECT_EQ(counts, (std::array{25, 25, 25, 24}));
}

} // namespace
} // namespace vantorel::handslap
