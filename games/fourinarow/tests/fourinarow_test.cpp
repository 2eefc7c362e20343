/*
 * Tests the rules, the computer and whole matches. Rule and computer tests build positions from
 * strings of column digits, with red first, so an odd number of drops leaves blue to move. The
 * match tests play the real scenes through a rig, by taps and waits, and read the controller's
 * board to see what happened.
 */
#include <gtest/gtest.h>

#include "games/fourinarow/computer.h"
#include "games/fourinarow/game.h"
#include "games/fourinarow/match.h"
#include "tools/rig/rig.h"

namespace vantorel::FourInARow {
namespace {

/// The board after drops into these columns, red first.
Field after(std::string_view columns, bool diagonals = true) {
    Field field(6, 7, 4, diagonals);
    for (const char column : columns) {
        // The turn passes even if the drop is refused, so a string that overfills a column would
        // upset the colours after it.
        field.DropInColumn(column - '0');
        field.SwitchPlayer();
    }
    return field;
}

/// A whole game in which nobody makes a line.
constexpr std::string_view kDrawnGame = "010101101010232323323232454545545454666666";

TEST(FourInARowRules, FindsTheLineThatTheLastDropCompletes) {
    // Going down the list: a column, a row of five closed in its middle, a rising and a falling
    // diagonal, the rising one with diagonals off, and three boards without a line.
    const std::tuple<std::string_view, bool, std::size_t> cases[] = {{"0101010", true, 4},
                                                                     {"001133442", true, 5},
                                                                     {"01122323363", true, 4},
                                                                     {"65544343303", true, 4},
                                                                     {"01122323363", false, 0},
                                                                     {"010101", true, 0},
                                                                     {"", true, 0},
                                                                     {kDrawnGame, true, 0}};
    for (const auto& [drops, diagonals, cells] : cases) {
        Field field = after(drops, diagonals);
        EXPECT_EQ(field.CheckForVictory(), cells > 0) << drops;
        EXPECT_EQ(field.winningLine().size(), cells) << drops;
        // The helper has already passed the turn, and CheckForWinner asks about the side to move,
        // so this gives the turn back to whoever dropped last.
        field.SwitchPlayer();
        EXPECT_EQ(field.CheckForWinner(), cells > 0) << drops;
    }
    Field full = after("000000");
    EXPECT_EQ(full.DropInColumn(0), -1);
    EXPECT_EQ(full.PiecesNumber(), 6);
    EXPECT_FALSE(full.GetPossibleCells().contains(0));
}

TEST(FourInARowRules, TheQuickLineTestAgreesWithTheLineFoundAfterEveryDropOfRandomGames) {
    // The 10 by 10 board reaches the longest side allowed. On 4 by 9 a goal of 6 fits only along a
    // row.
    const std::tuple<int, int, int, bool> boards[] = {
        {6, 7, 4, true}, {6, 7, 4, false}, {5, 5, 3, true}, {10, 10, 5, true}, {4, 9, 6, true}};
    // A fixed seed replays the same games on each run, so a failure can be repeated.
    Random dice(7);
    for (const auto& [rows, columns, toWin, diagonals] : boards) {
        for (int game = 0; game < 100; ++game) {
            Field field(rows, columns, toWin, diagonals);
            bool over = false;
            while (!over && field.ContainsEmptyCell()) {
                field.DropInColumn(field.GetRandomMove(dice));
                over = field.CheckForVictory();
                ASSERT_EQ(over, !field.winningLine().empty()) << rows << "x" << columns;
                field.SwitchPlayer();
            }
        }
    }
}

TEST(FourInARowComputer, TakesAWinBlocksAThreatAndCountsADrawForRed) {
    Engine engine;
    // Blue has three in column 5 and wins there.
    EXPECT_EQ(searchForColumn(after("0505156"), 2, 500), 5);
    // Red has three in column 3, so blue must block it.
    EXPECT_EQ(searchForColumn(after("30303"), 2, 1000), 3);
    Field drawn = after(kDrawnGame);
    EXPECT_TRUE(Node::Simulate(drawn, random()));
}

class FourInARowMatch : public testing::Test {
protected:
    static GameController& match() { return scene().get<GameController>(); }
    void drop(float x) {
        ASSERT_TRUE(rig.waitUntil([] { return match().waitsForPerson(); }));
        // Only x matters to the drop, as hoverPlace ignores the pointer's height.
        rig.tap(camera().toScreen(Vec2{x, -7}));
    }

    Rig rig{kGame};
};

TEST_F(FourInARowMatch, AFullColumnTakesNoPieceAndAFullBoardIsADraw) {
    rig.enter(kGame, Mode::Two);
    for (std::size_t move = 0; move < kDrawnGame.size(); ++move) {
        // The first twelve drops fill columns 0 and 1. The extra one into column 0 must be
        // refused, and the count below then still comes to 13 after the next drop.
        if (move == 12) drop(0);
        drop(static_cast<float>(kDrawnGame[move] - '0'));
        ASSERT_EQ(match().board().PiecesNumber(), static_cast<int>(move) + 1);
    }
    // The last piece falls for about 0.25 s and the panel comes 2 s later, so 2.4 s falls after it
    // appears and before the return to the hub at about 4.25 s.
    rig.wait(2.4);
    EXPECT_TRUE(rig.shows("DRAW"));
    ASSERT_TRUE(rig.waitUntil([&] { return rig.atHub(); }, 2));
    EXPECT_EQ(rig.ads(), 1);
}

TEST_F(FourInARowMatch, LeavingTheComputerLeavesTheNextMatchToTwoPeople) {
    rig.enter(kGame, Mode::Easy);
    EXPECT_EQ(match().MCTS_Iterations, 100);
    drop(3);
    // Red's fall, the computer's pause and its own fall take about 0.25 + 0.5 + 0.25 = 1 s.
    rig.wait(1.5);
    EXPECT_EQ(match().board().PiecesNumber(), 2);
    rig.tapButton("Exit");

    rig.enter(kGame, Mode::Two);
    drop(3);
    rig.wait(1.5);
    // In the same time as before blue has not moved, so the computer's mode did not survive the
    // exit.
    EXPECT_EQ(match().board().PiecesNumber(), 1);
}

} // namespace
} // namespace vantorel::FourInARow
