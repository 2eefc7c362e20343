/*
 * Drives the game through the rig and checks taps, chains, scoring, the result, text direction,
 * the way back to the hub and the computer's choices. Boxes are numbered row by row from the top
 * left, 0 to 24, so 12 is the middle one and 24 the bottom right. Most tests call `begin` to get
 * past the countdown and then use `leaveFree` to set up an almost finished board. Neighbouring
 * boxes share a line: the right edge of box 0 is also the left edge of box 1.
 */
#include <gtest/gtest.h>

#include "games/dotsandboxes/game.h"
#include "games/dotsandboxes/match.h"
#include "tools/rig/rig.h"

namespace vantorel::dotsandboxes {
namespace {

// The values index a box's `Line`, so their order must match the order in which a box holds its
// lines.
enum Edge { kLeft, kTop, kRight, kBottom };

class DotsAndBoxes : public testing::Test {
protected:
    static constexpr int kTrials = 200;

    void begin(Mode mode) {
        rig.enter(kGame, mode);
        rig.wait(2.6);
    }
    static Box& box(int index) { return *match().bot->squre.at(index); }
    static BoardLine& line(int index, Edge edge) { return *box(index).squre.Line[edge]; }
    void tap(int index, Edge edge) { rig.tap(line(index, edge).object()); }
    static std::pair<int, int> score() { return {match().RedsqureScore, match().BluescqueScore}; }

    /// Sets up a board on which only these lines are free, with no score and red to move.
    static void leaveFree(const std::vector<std::pair<int, Edge>>& lines) {
        for (BoardLine* each : scene().findAll<BoardLine>()) each->LineActive = true;
        for (const auto& [index, edge] : lines) line(index, edge).LineActive = false;
        // This has to follow both loops over the lines, because a box counts as filled only when
        // none of its lines is free.
        for (Box* each : scene().findAll<Box>()) each->squreFilled = each->NoOfLineRemaining() == 0;
        match().RedsqureScore = match().BluescqueScore = 0;
        match().PlayerRedTurn = true;
    }

    /// How often the computer, left with these free lines, draws one of the first `right` of them.
    double shareOfRightMoves(const std::vector<std::pair<int, Edge>>& lines, int right = 1) {
        int hits = 0;
        for (int trial = 0; trial < kTrials; ++trial) {
            leaveFree(lines);
            // Stops what the computer still had under way from the last trial, which could
            // otherwise draw on the board just set up.
            match().bot->stopRoutines();
            match().passTurn();
            match().promptComputer();
            rig.wait(0.52);
            hits += std::any_of(lines.begin(), lines.begin() + right,
                                [](auto at) { return line(at.first, at.second).LineActive; });
        }
        return static_cast<double>(hits) / kTrials;
    }

    Rig rig{kGame};
};

TEST_F(DotsAndBoxes, OnlyAFinishedTapOnAFreeLineOnOnesOwnTurnDraws) {
    rig.enter(kGame, Mode::Hard);
    tap(12, kTop);
    EXPECT_FALSE(match().privousline) << "during the countdown";
    rig.wait(2.6);
    rig.drag(screenPoint(line(12, kTop).object()), screenPoint(line(12, kBottom).object()));
    EXPECT_FALSE(match().privousline) << "a finger that slid off";

    // A little off the middle of the box is enough to fall within the reach of its top line.
    rig.tap(screenPoint(box(12).object()) + Vec2{0, 15});
    tap(0, kTop);
    EXPECT_EQ(match().privousline, &line(12, kTop))
        << "the nearest line, and none for the computer";
    EXPECT_TRUE(rig.shows("Blue's turn"));

    rig.wait(0.5);
    const Ref<BoardLine> answer = match().privousline;
    tap(12, kTop);
    EXPECT_TRUE(match().PlayerRedTurn) << "a line that is drawn already";
    EXPECT_EQ(match().privousline, answer);
    EXPECT_EQ(answer->LineImage->colour, match().blackColor) << "but the latest line is no more";
    EXPECT_EQ(line(12, kTop).LineImage->colour, match().blackColor);
}

TEST_F(DotsAndBoxes, AChainCollectsItselfAndCannotBeInterrupted) {
    begin(Mode::Two);
    // Boxes 0 to 3 form a chain with three free lines. The first closes box 0, the second box 1,
    // and the third boxes 2 and 3 together, which makes 1, 2 and then 4 points.
    leaveFree({{0, kRight}, {1, kRight}, {2, kRight}, {24, kRight}, {24, kBottom}});
    tap(0, kRight);
    EXPECT_EQ(score(), std::pair(1, 0));
    tap(24, kRight);
    rig.wait(0.2);
    EXPECT_EQ(score(), std::pair(2, 0));
    tap(24, kRight);
    rig.wait(0.2);
    EXPECT_EQ(score(), std::pair(4, 0)) << "the last line closes two boxes";
    EXPECT_TRUE(box(2).squreFilled && box(3).squreFilled);
    EXPECT_TRUE(match().PlayerRedTurn);

    // With the chain done, this line closes nothing and passes the turn, so the next one gives box
    // 24 to blue.
    tap(24, kRight);
    tap(24, kBottom);
    EXPECT_EQ(score(), std::pair(4, 1));
}

TEST_F(DotsAndBoxes, TheLastBoxEndsTheMatchOnceAndTheMajorityWins) {
    begin(Mode::Two);
    leaveFree({{0, kTop}});
    // The scores go in after `leaveFree`, which resets them. 11 and 13 leave one of the 25 boxes,
    // so red takes the last and still loses by 12 to 13.
    match().RedsqureScore = 11;
    match().BluescqueScore = 13;
    tap(0, kTop);
    rig.wait(1.8);
    // Calls the line directly, without a touch, to show that a line already drawn neither scores
    // nor brings a second result.
    line(0, kTop).SelctingLine();
    EXPECT_EQ(score(), std::pair(12, 13));
    EXPECT_EQ(rig.results(), std::vector<std::string>{"blue"});
    ASSERT_TRUE(rig.waitUntil([&] { return rig.atHub(); }, 0.3));
    EXPECT_EQ(rig.ads(), 1);
}

// Against the computer the person alone reads everything: blue's tally, its turn and the result.
TEST_F(DotsAndBoxes, AgainstTheComputerNothingReadsUpsideDown) {
    for (const Mode mode : {Mode::Two, Mode::Easy}) {
        begin(mode);
        match().passTurn();
        rig.step();
        std::set<std::string> turned = rig.textsUpsideDownTo(0);
        leaveFree({{0, kTop}});
        match().RedsqureScore = 11;
        match().BluescqueScore = 13;
        line(0, kTop).SelctingLine();
        rig.step(2);
        turned.merge(rig.textsUpsideDownTo(0));
        EXPECT_EQ(turned.contains("Blue's turn") && turned.contains("BLUE WIN"), mode == Mode::Two)
            << "the top person's own";
        EXPECT_EQ(turned.empty(), mode != Mode::Two);
        ASSERT_TRUE(rig.waitUntil([&] { return rig.atHub(); }, 3));
        rig.settle();
    }
}

TEST_F(DotsAndBoxes, LeavingDuringTheCountdownLeavesNoLevelBehind) {
    rig.enter(kGame, Mode::Hard);
    rig.tapButton("Exit");
    EXPECT_TRUE(rig.atHub());
    EXPECT_FALSE(BotMode_Findmatch::instance);
}

TEST_F(DotsAndBoxes, ChainsAreMeasuredToTheBorderAForkOrOnceRound) {
    begin(Mode::Two);
    // Box 2 has three free lines. Leftwards from box 0 the chain is that box alone; rightwards it
    // is boxes 0 and 1, ending before box 2.
    leaveFree({{0, kLeft}, {0, kRight}, {1, kRight}, {2, kRight}, {2, kTop}});
    EXPECT_EQ(box(0).NoofSqure(box(0), line(0, kLeft), 0), 1);
    EXPECT_EQ(box(0).NoofSqure(box(0), line(0, kRight), 0), 2) << "the third box is a fork";
    // Boxes 15, 16, 21 and 20 form a ring with two free lines each, so the count has to stop on
    // coming back to the start.
    leaveFree({{15, kRight}, {16, kBottom}, {21, kLeft}, {20, kTop}});
    EXPECT_EQ(box(15).NoofSqure(box(15), line(15, kRight), 0), 4);
}

TEST_F(DotsAndBoxes, TheComputerPlaysBetterAtHardThanAtEasy) {
    // The free lines, the right ones first. The rest are a chain along the top row.
    const auto withChain = [](std::vector<std::pair<int, Edge>> lines) {
        // Each of the five top boxes is left with two free lines, so drawing any of these six
        // gives away the whole row.
        lines.emplace_back(0, kLeft);
        for (int index = 0; index < kBoxesAcross; ++index) lines.emplace_back(index, kRight);
        return lines;
    };
    const auto freeBox = withChain({{24, kBottom}});
    // Box 24 has three free lines, so its bottom or right can go without giving a box away. Its
    // top and the right of box 19 would each leave box 19 with one line.
    const auto safeLine = withChain({{24, kBottom}, {24, kRight}, {24, kTop}, {19, kRight}});
    // Either line of box 24 gives away one box, against five in the top row.
    const auto shortChain = withChain({{24, kBottom}, {24, kRight}});

    begin(Mode::Easy);
    // Of seven free lines one is right: a half, plus a seventh of the other half, is about 0.57.
    EXPECT_NEAR(shareOfRightMoves(freeBox), 0.58, 0.1) << "half the time, and now and then by luck";
    EXPECT_LT(shareOfRightMoves(safeLine, 2), 0.35);
    EXPECT_LT(shareOfRightMoves(shortChain, 2), 0.4);
    rig.tapButton("Exit");

    begin(Mode::Hard);
    EXPECT_EQ(shareOfRightMoves(freeBox), 1);
    EXPECT_GT(shareOfRightMoves(safeLine, 2), 0.65);
    EXPECT_GT(shareOfRightMoves(shortChain, 2), 0.55);
}

} // namespace
} // namespace vantorel::dotsandboxes
