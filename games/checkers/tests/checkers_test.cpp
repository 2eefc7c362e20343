/*
 * Plays checkers through the rig as a person would, with taps and buttons, and checks the outcome
 * on the person's board and on the one the computer thinks on. begin enters a match, waits out the
 * countdown and can lay out a position; tap then makes the moves and returns once the piece rests.
 * Positions go in and come out as short strings, so that a whole board is compared in one line.
 * Where the rules or the computer's choice are in question, MoveChecker and MoveTreeBuilder are
 * asked directly.
 */
#include <gtest/gtest.h>

#include "games/checkers/computer.h"
#include "games/checkers/menus.h"
#include "games/checkers/pawn_mover.h"
#include "games/checkers/spare/border.h"
#include "games/checkers/turns.h"
#include "tools/rig/player.h"

namespace vantorel::checkers {

// GoogleTest finds this by the namespace of TileIndex, so it must stay outside the unnamed one
// below.
void PrintTo(TileIndex index, std::ostream* out) { *out << index.Column << ',' << index.Row; }

namespace {

using Targets = MoveChecker::Targets;

/// Positions are written as "r22 B35": r or b for a man, a capital for a king, column, row.
class Checkers : public testing::Test {
protected:
    static Object& board() { return *scene().root().find("Board"); }
    static Object& computersBoard() { return *scene().root().find("ComputerBoard"); }
    static TurnHandler& turns() { return board().get<TurnHandler>(); }
    static MoveChecker& checker() { return board().get<MoveChecker>(); }
    static TileProperties& tile(TileIndex index) {
        return board().get<TileGetter>().GetTile(index);
    }
    static std::size_t highlights() { return scene().findAllTagged(kHighlightTag).size(); }

    /// Column by column.
    static std::string positionOn(Object& board) {
        std::string position;
        for (const IPawnProperties* pawn : board.findBelow<IPawnProperties>()) {
            const char* letters = pawn->PawnColor == Side::Red ? "rR" : "bB";
            position += fmt::format("{}{}{}{}", position.empty() ? "" : " ", letters[pawn->IsKing],
                                    pawn->GetTileIndex().Column, pawn->GetTileIndex().Row);
        }
        return position;
    }

    static void arrange(Object& board, std::string_view position) {
        std::array<std::vector<IPawnProperties*>, 2> spare;
        // The walk has to reach inactive pieces too: a second call on the same board draws on
        // those that the first one put away.
        board.walk([&](Object& object) {
            if (auto* pawn = object.find<IPawnProperties>())
                spare[static_cast<int>(pawn->PawnColor)].push_back(pawn);
            return true;
        });
        for (const auto& side : spare) {
            for (IPawnProperties* pawn : side) pawn->object().setActive(false);
        }
        // A piece takes four characters with its space, so columns and rows are single digits. A
        // side can have no more pieces than the board was set up with.
        for (std::size_t i = 0; i < position.size(); i += 4) {
            auto& side = spare[std::tolower(position[i]) == 'b'];
            const TileIndex at{position[i + 1] - '0', position[i + 2] - '0'};
            // Set both ways, since the piece may have been a king in an earlier position.
            side.back()->IsKing = std::isupper(position[i]) != 0;
            side.back()->object().setParent(&board.get<TileGetter>().GetTile(at).object(),
                                            Keep::Local);
            side.back()->object().setActive(true);
            side.pop_back();
        }
    }

    void begin(Mode mode, std::string_view position = {}) {
        rig.enter(kGame, mode);
        rig.waitUntil([] { return Timer_Counter::instance->GameStart; });
        if (position.empty()) return;
        arrange(board(), position);
        if (mode != Mode::Two) arrange(computersBoard(), position);
        // arrange goes past DecrementPawnCount, so the counts are set by hand. Otherwise taking
        // the only blue piece would bring the count from 12 to 11, and the match would go on.
        turns().RedPawnCount = static_cast<int>(checker().pawnsOf(Side::Red).size());
        turns().BluePawnCount = static_cast<int>(checker().pawnsOf(Side::Blue).size());
    }

    /// Waits after each tap for the piece to come to rest.
    void tap(std::initializer_list<TileIndex> tiles) {
        for (const TileIndex index : tiles) {
            rig.tap(tile(index).object());
            // A failed assertion leaves only this helper, and the test that called it runs on.
            ASSERT_TRUE(rig.waitUntil([] { return !board().get<PawnMover>().isPawnMoving; }, 1));
        }
    }

    void leave() {
        rig.tapButton("Exit");
        EXPECT_FALSE(PlayerSelection::instance || Difficulties_Modes::instance);
    }

    Rig rig{kGame};
};

TEST_F(Checkers, TheStoredSizeCountsOnlyWhereAMatchCanBePlayedOnIt) {
    const std::tuple<int, int, int> cases[] = {{10, 10, 15}, {7, 7, 11}, {26, 26, 39},
                                               {0, 8, 12},   {6, 8, 12}, {27, 8, 12}};
    // Sizes 7, 10 and 26 are kept, while 0, 6 and 27 give way to 8. Each side fills the dark tiles
    // of three rows: on a board of 7 that is (21 + 1) / 2 = 11 men.
    for (const auto& [stored, size, men] : cases) {
        store().setInteger("BoardSize", stored);
        rig.enter(kGame, Mode::Easy);
        EXPECT_EQ(board().childCount(), size) << stored;
        EXPECT_EQ(positionOn(board()), positionOn(computersBoard()));
        EXPECT_EQ(std::ssize(checker().pawnsOf(Side::Blue)), men);
        EXPECT_EQ(turns().BluePawn_Count(), men);
        // The corner farthest from 0,0 is the first to leave the picture if the camera does not
        // follow the size.
        EXPECT_TRUE(screen().rect().contains(screenPoint(tile({size - 1, size - 1}).object())));
        leave();
    }
}

TEST_F(Checkers, MenAndKingsHaveTheirMoves) {
    begin(Mode::Two);
    EXPECT_EQ(positionOn(board()), "r00 r02 b06 r11 b15 b17 r20 r22 b26 r31 b35 b37 "
                                   "r40 r42 b46 r51 b55 b57 r60 r62 b66 r71 b75 b77");
    // The moves are those of the piece that is named first.
    const std::tuple<std::string_view, Targets, Targets> cases[] = {
        {"r22 b31", {{3, 3}, {1, 3}}, {{4, 0}}},
        {"b22 b11 r33", {{3, 1}}, {{4, 4}}},
        {"r00 b22", {{1, 1}}, {}},
        {"R00 b44", {{1, 1}, {2, 2}, {3, 3}}, {{5, 5}}},
        {"R00 b22 b33", {{1, 1}}, {}},
        {"R00 r11 b33", {}, {}},
        {"B66 r44 r57", {{5, 5}, {7, 7}, {7, 5}}, {{3, 3}}},
        {"r00 b11", {}, {{2, 2}}}};
    // A man steps forwards only but captures backwards too, as r22 does over b31 to 4,0. A king
    // slides up to the first piece and lands just behind it: R00 takes b44 by going to 5,5, and
    // cannot take b22 while b33 stands behind it.
    for (const auto& [position, steps, captures] : cases) {
        arrange(board(), position);
        IPawnProperties& pawn = *tile({position[1] - '0', position[2] - '0'}).GetPawn();
        EXPECT_EQ(checker().GetPawnNoncapturingMoves(pawn), steps) << position;
        EXPECT_EQ(checker().GetPawnCapturingMoves(pawn), captures) << position;
        EXPECT_EQ(checker().PawnHasAnyMove(pawn), !steps.empty() || !captures.empty()) << position;
        EXPECT_FALSE(checker().PawnsHaveCapturingMove(pawn.PawnColor)) << "nobody is forced";
    }
}

TEST_F(Checkers, TapsSelectMarkAndMoveAndIdleOnesCostNothing) {
    rig.enter(kGame, Mode::Two);
    tap({{2, 2}});
    EXPECT_EQ(highlights(), 0U) << "during the countdown";
    rig.wait(3);
    // The first tap selects a man with two targets, 1,3 and 3,3. Blue's man, an empty tile out of
    // reach and the man on 0,0, shut in by the one on 1,1, all leave that selection as it is.
    tap({{2, 2}, {1, 5}, {4, 4}});
    for (int i = 0; i < 12; ++i) tap({{0, 0}});
    EXPECT_EQ(highlights(), 2U);
    tap({{0, 2}});
    EXPECT_EQ(highlights(), 1U);
    // A second tap on the selected piece lets go of it, so the tap on 1,3 moves nothing.
    tap({{0, 2}, {1, 3}});
    EXPECT_FALSE(highlights() > 0 || scene().find("Selection") || tile({1, 3}).IsOccupied());
    tap({{0, 2}, {1, 3}});
    // Longer than the 1 + 2 seconds that a verdict of "blocked" takes to show, so a wrong one
    // would be seen here.
    rig.wait(4);
    EXPECT_TRUE(rig.shows("Blue's turn") && rig.results().empty());
    EXPECT_LT(length(tile({1, 3}).GetPawn()->object().localPosition()), 0.02f);
}

TEST_F(Checkers, AManCrownedInAChainGoesOnAsAKingAndMayStopWithAStep) {
    begin(Mode::Two, "r00 r15 b26 b55 b53 b77");
    // Takes b26 and is crowned on the last row, with the turn still red's.
    tap({{1, 5}, {3, 7}});
    EXPECT_TRUE(scene().find("Crown") && scene().find("Promotion") && scene().find("Selection"));
    // The man on 0,0 may not cut into the chain. The new king then slides over 4,6, takes b55 and
    // lands on 6,4, where b53 could be next.
    tap({{0, 0}, {1, 1}, {6, 4}});
    EXPECT_EQ(turns().GetTurn(), Side::Red);
    // Turns down the capture of b53: a plain step ends the chain and the turn.
    tap({{7, 5}});
    EXPECT_EQ(positionOn(board()), "r00 b53 R75 b77");
    EXPECT_EQ(turns().GetTurn(), Side::Blue);
    rig.wait(5);
    EXPECT_EQ(turns().blue_scoreText->text, "2");
    EXPECT_EQ(turns().blue_scoreText->object().worldScale(), Vec2{1});
    EXPECT_FALSE(scene().find("Promotion"));
}

TEST_F(Checkers, AMatchEndsOnceHoweverItIsLost) {
    struct Case {
        Mode mode;
        std::string_view position;
        TileIndex from, to;
        /// From the end of red's move to the result.
        double seconds;
        std::string result;
    };
    const Case cases[] = {
        {Mode::Hard, "r22 b33", {2, 2}, {4, 4}, 2, "red"},         // the computer's last piece
        {Mode::Easy, "r22 b44", {2, 2}, {3, 3}, 2.8, "blue"},      // the person's
        {Mode::Easy, "r20 r11 b02 r60", {6, 0}, {7, 1}, 2, "red"}, // the computer is blocked
        {Mode::Two, "r20 r11 b02 r60", {6, 0}, {7, 1}, 3, "red"}}; // a person is
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        begin(c.mode, c.position);
        const int ads = rig.ads();
        tap({c.from, c.to});
        const Stopwatch since;
        ASSERT_TRUE(rig.waitUntil([&] { return !rig.results().empty(); }, 4));
        // Each result waits two seconds after the match is decided. A blocked person gets one
        // second more, which makes 3, while the computer forfeits without that pause. In the
        // second case the other 0.8 goes on blue's answering capture.
        EXPECT_NEAR(since.elapsed(), c.seconds, 0.1);
        EXPECT_EQ(rig.results().front(), c.result);
        EXPECT_FALSE(rig.shows("Red's turn") || rig.shows("Blue's turn")) << "behind the result";
        // The result stays up for two seconds, and the rest is leeway.
        ASSERT_TRUE(rig.waitUntil([&] { return rig.atHub(); }, 2.1));
        EXPECT_EQ(rig.ads(), ads + 1);
        EXPECT_FALSE(PlayerSelection::instance || Difficulties_Modes::instance);
    }
}

TEST_F(Checkers, TheComputerMustCaptureAndFingersCannotDisturbItsChain) {
    begin(Mode::Easy, "r60 r11 r33 b44 b77");
    // Blue must now take r33 and then r11, from 4,4 by 2,2 to 0,0, where it is crowned. The last
    // tap falls on the capturing piece while the computer is on turn.
    tap({{6, 0}, {7, 1}, {4, 4}});
    EXPECT_EQ(highlights(), 0U);
    ASSERT_TRUE(rig.waitUntil([] { return turns().GetTurn() == Side::Red; }, 3));
    EXPECT_EQ(positionOn(board()), "B00 r71 b77");
    EXPECT_EQ(positionOn(computersBoard()), "B00 r71 b77");
}

TEST_F(Checkers, TheComputerChoosesByItsLevelAndAtRandomAmongEquals) {
    // Red steps from 11 to 02. These are the columns that blue may then go to.
    const std::tuple<Mode, std::string_view, std::set<int>> cases[] = {
        {Mode::Easy, "r11 r31 r33 r55 b44", {2, 6}},
        {Mode::Normal, "r11 r31 r33 r55 b44", {2}}, // sees the second capture
        {Mode::Normal, "r11 b35", {2, 4}},
        {Mode::Hard, "r11 b35", {2}},         // waits where red's only move must lead
        {Mode::Hard, "r11 r60 b35", {2, 4}}}; // knows that red has other moves
    // In the first position b44 can take r33 and land in column 2, or r55 and land in column 6.
    // Only from 2,2 does another capture follow, over r31 to 4,0. With r11 b35, red on 0,2 can go
    // only to 1,3, where a blue man on 2,4 takes it.
    for (const auto& [mode, position, expected] : cases) {
        begin(mode, position);
        auto& builder = computersBoard().get<MoveTreeBuilder>();
        std::set<int> columns;
        // Between two columns at even odds, twenty trials miss one about once in 500,000 runs.
        for (int trial = 0; trial < 20; ++trial) {
            // Red's move is handed to the tree alone and played on neither board, so each trial
            // starts from the same position.
            builder.CreateMoveTree({{1, 1}, {0, 2}});
            columns.insert(builder.ChooseOptimalCPUMove().To.Column);
        }
        EXPECT_EQ(columns, expected) << position;
        EXPECT_EQ(positionOn(computersBoard()), positionOn(board())) << "thinking moves nothing";
        leave();
    }
}

TEST_F(Checkers, TheTwoBoardsAgreeThroughAWholeMatch) {
    begin(Mode::Hard);
    const auto player = scripts().at(kGame.name).makePlayer(rig, Mode::Hard, 2);
    // A match that hangs leaves the loop after 300 seconds and fails at the last check.
    for (const Stopwatch since; !rig.atHub() && !since.passed(300); rig.step()) {
        if (clock().frame() % 30 == 0 && !board().get<PawnMover>().isPawnMoving) {
            ASSERT_EQ(positionOn(board()), positionOn(computersBoard()));
        }
        player->act();
    }
    EXPECT_TRUE(rig.atHub());
}

TEST_F(Checkers, GoingBackForgetsTheChoices) {
    rig.open(kGame);
    rig.tapButton("Play the computer");
    rig.tapButton("Back");
    // The first step back drops the choice of the computer but keeps the holder, and the second
    // drops the holder as well. No match was played, so no ad is due.
    EXPECT_FALSE(Difficulties_Modes::instance || PlayerSelection::instance->AI_mode);
    rig.tapButton("Back");
    EXPECT_TRUE(rig.atHub() && !PlayerSelection::instance && rig.ads() == 0);

    // A level without a mode is a match for two, and is forgotten like any other.
    scene().load(kLevelScene);
    rig.tapButton("Play");
    EXPECT_FALSE(computersBoard().active());
    leave();
}

TEST_F(Checkers, TheBorderRunsRoundTheTiles) {
    rig.enter(kGame, Mode::Easy);
    // Empty templates will do, since only the places and rotations of the copies are read.
    computersBoard().add<BorderGenerator>({.Border = [](Object&) {}, .Corner = [](Object&) {}});
    rig.step();
    const Object& frame = *computersBoard().find("Border");
    // Four sides of one corner and eight border pieces, so that every ninth child is a corner. The
    // first side runs along z from -1 to 7, and the next corner stands at 8.
    ASSERT_EQ(frame.childCount(), 36);
    const Vec3 corners[] = {{-1, 0, -1}, {-1, 0, 8}, {8, 0, 8}, {8, 0, -1}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_LT(distance(frame.childAt(9 * i).position3(), corners[i]), 1e-3f);
    }
    EXPECT_LT(distance(frame.childAt(9).rotation() * kAxisZ, kAxisX), 1e-3f);
}

TEST(CheckersTree, RemovesOnlyItsOwnChildren) {
    TreeNode<int> root(0);
    TreeNode<int>& child = root.AddChild(1);
    // The node added here is a grandchild of the root, which must refuse it and keep its own
    // child.
    EXPECT_FALSE(root.RemoveChild(child.AddChild(1)));
    EXPECT_TRUE(root.RemoveChild(child));
    EXPECT_TRUE(root.Children.empty());
}

} // namespace
} // namespace vantorel::checkers
