/*
 * Checks the computer's choice of cell on boards written as strings, and plays whole games through
 * a test rig: taps go to the cells' objects, time is stepped or waited out, and board, turn, score
 * and texts are then read back. The audio test plays no game; it fills the store and runs frames
 * on a bare engine.
 */
#include <gtest/gtest.h>

#include "games/tictactoe/computer.h"
#include "games/tictactoe/game.h"
#include "games/tictactoe/match.h"
#include "games/tictactoe/spare/audio.h"
#include "tools/rig/rig.h"

namespace vantorel::tictactoe {
namespace {

/// "x" is red and "o" is blue.
Board boardOf(std::string_view marks) {
    // Cells beyond the end of the string stay empty, while a string longer than the board would
    // write past its end, as transform checks no bound.
    Board board{};
    std::ranges::transform(marks, board.begin(), [](char c) {
        return c == 'x' ? kRedMark : c == 'o' ? kBlueMark : kEmpty;
    });
    return board;
}

GameController& match() { return scene().get<GameController>(); }

void tapCells(Rig& rig, std::initializer_list<int> cells) {
    for (const int cell : cells) rig.tap(match().tictactoeSpaces[cell]->object());
}

TEST(TicTacToeComputer, WinsBeforeItBlocksAndBlocksBeforeAnythingElse) {
    // Blue plays o. The first board also lets red win at 2, yet blue's own row 3, 4, 5 comes
    // first; the other two hold no win for blue, so it blocks 2 and 3.
    const std::pair<std::string_view, int> cases[] = {
        {"xx.oo.x..", 5}, {"xx..o....", 2}, {"x...o.x..", 3}};
    for (const auto& [marks, cell] : cases) {
        EXPECT_EQ(AI::Medium(boardOf(marks), Side::Blue), cell) << marks;
        EXPECT_EQ(AI::Hard(boardOf(marks), Side::Blue), cell) << marks;
    }
    EXPECT_EQ(AI::LegalMoves(boardOf("x.x.o.xo."), Side::Blue), std::vector{1});
    // Blue has no win here, so the list holds every cell where red would finish a line and leaves
    // out the empty 7.
    EXPECT_EQ(AI::LegalMoves(boardOf("x.x..ox.o"), Side::Blue), (std::vector{1, 3, 4}));
}

TEST(TicTacToe, HardAnswersOnItsTickAndFallsForTheCornerTrap) {
    Rig rig(kGame);
    rig.enter(kGame, Mode::Hard);
    tapCells(rig, {0, 1});
    rig.wait(2.6);
    EXPECT_EQ(match().board, boardOf("x........"))
        << "a tap on the computer's turn, or an early answer";
    // Once red holds 0, 8 and 6 it threatens both 3 and 7, and one answer can block only one of
    // them.
    for (const int cell : {8, 6, 7}) {
        ASSERT_TRUE(rig.waitUntil([] { return match().whoseTurn == Side::Red; }, 3));
        rig.step();
        tapCells(rig, {cell});
    }
    EXPECT_TRUE(rig.shows("RED WIN"));
}

TEST(TicTacToe, ATieIsReplayedWithBlueStartingAndAWinCountsOnce) {
    Rig rig(kGame);
    rig.enter(kGame, Mode::Two);
    // Fills the rows x o x, x o o and o x x, which gives nobody a line.
    tapCells(rig, {0, 1, 2, 4, 3, 5, 7, 6, 8});
    EXPECT_EQ(std::ranges::count(rig.texts(), "It's A Tie!"), 2) << "one for each person";
    rig.wait(1.1);
    EXPECT_EQ(match().board, Board{});
    EXPECT_EQ(match().whoseTurn, Side::Blue);

    // A finger rests on an empty cell from before the win until after it.
    tapCells(rig, {0, 3, 1, 4});
    rig.touch(1, screenPoint(match().tictactoeSpaces[8]->object()));
    tapCells(rig, {2});
    rig.lift(1);
    rig.step(2);
    EXPECT_TRUE(rig.shows("BLUE WIN"));
    EXPECT_FALSE(rig.shows("It's A Tie!") || rig.shows("Blue's turn")) << "behind the result";
    EXPECT_EQ(match().board[8], kEmpty);
    EXPECT_EQ(match().oScoreText->text, "1");
    ASSERT_TRUE(rig.waitUntil([&] { return rig.atHub(); }, 2));
    EXPECT_EQ(rig.ads(), 1);
}

TEST(TicTacToeAudio, LevelsComeFromTheStoreAndMissingOnesAreCreated) {
    Engine engine;
    store().setReal("bg", -12);
    scene().spawn([](Object& panel) {
        auto& audio = panel.add<AudioController>();
        for (Ref<Slider>& slider : audio.volumes)
            slider = panel.child({.size = {100, 10}}).add<Slider>({.min = -80, .max = 0});
    });
    engine.frame();
    EXPECT_EQ(mixer().level("bg"), -12);
    // Only "bg" was stored above, so "master" is a level that had to be created.
    EXPECT_EQ(store().real("master"), 0);

    for (int copy = 0; copy < 2; ++copy) scene().create({.tag = "music"}).add<bgMusicLoop>();
    engine.frame();
    EXPECT_EQ(scene().findAllTagged("music").size(), 1u);
}

} // namespace
} // namespace vantorel::tictactoe
