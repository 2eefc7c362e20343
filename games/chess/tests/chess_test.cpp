/*
 * Tests chess at three levels. The rules are checked by counting move sequences, and the search by
 * chosen positions and by random games played in step with the plain form in reference.h. The
 * Chess fixture then drives the whole game through a Rig, by taps, keys and waiting, and looks at
 * the board, the marks and the results. Positions are mostly written as text and turned into
 * pieces by positionOf.
 */
#include <gtest/gtest.h>

#include "games/chess/highlights.h"
#include "games/chess/match.h"
#include "games/chess/menus.h"
#include "games/chess/search.h"
#include "games/chess/spare/scene_steps.h"
#include "games/chess/tests/reference.h"
#include "tools/rig/rig.h"

namespace vantorel::chess {
namespace {

/// A square by its usual name, such as "e4".
Square square(std::string_view name) { return {'h' - name[0], '8' - name[1]}; }

/// The first field of a position in Forsyth-Edwards notation. A king away from home has moved.
Position positionOf(std::string_view rows) {
    Position position;
    // The text starts at black's back row on the a-file, which is x = 7, y = 0, so x counts down
    // along a row.
    Square at = square("a8");
    for (const char letter : rows) {
        if (letter == '/') {
            at = {kBoardSize - 1, at.y + 1};
        } else if (std::isdigit(letter)) {
            // A digit is a run of empty squares: in "4k2r" the 4 takes x from 7 to 3, the e-file.
            at.x -= letter - '0';
        } else {
            // The place of the letter in the string is the value of its Kind, so the string must
            // keep the enum's order.
            const auto kind = static_cast<Kind>(
                std::string_view("rnbkqp").find(static_cast<char>(std::tolower(letter))));
            const bool white = std::isupper(letter) != 0;
            // Ids follow the order of the text. Only a king can come out as moved; a rook counts
            // as unmoved wherever it stands, so a king at home with a rook in its corner may still
            // castle.
            position.add(
                {kind, white, at, kind == Kind::King && at != square(white ? "e1" : "e8")});
            --at.x;
        }
    }
    return position;
}

// Counts the ways to play `depth` moves in turn, and leaves the position as it was. The depth must
// be at least 1, since the count stops only at exactly 1.
long sequences(Position& position, bool white, int depth) {
    long count = 0;
    for (PieceId id = 0; id < std::ssize(position.ActiveChessmans()); ++id) {
        if (position[id].isWhite != white) continue;
        // The targets are a value of their own, so playing and undoing moves inside the loop does
        // not disturb the walk.
        for (const Square to : position.PossibleMoves(id)) {
            const State move = position.Move(id, to);
            count += depth == 1 ? 1 : sequences(position, !white, depth - 1);
            position.Undo(move);
        }
    }
    return count;
}

// The published counts include all four promotions, while here a pawn only becomes a queen. They
// agree because no pawn promotes within these depths; a deeper case could differ for that reason
// alone.
TEST(ChessRules, CountsThePublishedNumbersOfMoveSequences) {
    const std::tuple<Position, int, long> cases[] = {
        {Position::start(), 4, 197281},
        // Pins along a row, and checks, that involve en passant.
        {positionOf("8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8"), 5, 674624},
        // Castling on both sides, through and out of attacks.
        {positionOf("r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R"), 3, 97862}};
    for (auto [position, depth, expected] : cases) {
        const Position before = position;
        EXPECT_EQ(sequences(position, true, depth), expected);
        // Compares every field, so an Undo that forgot the en passant square or a piece's isMoved
        // would show here.
        EXPECT_EQ(position, before);
    }
}

TEST(ChessRules, AKingCannotCastleWithWhatTookItsRook) {
    Position position = positionOf("4k2r/8/8/8/8/8/8/B3K3");
    const PieceId king = position.at(square("e8"));
    EXPECT_TRUE(position.PossibleMoves(king).contains(square("g8")));
    // The bishop on h8 attacks neither f8 nor g8 and both are empty, so only the loss of the rook
    // can forbid castling.
    position.Move(position.at(square("a1")), square("h8"));
    EXPECT_FALSE(position.PossibleMoves(king).contains(square("g8")));
}

TEST(ChessSearch, ChoosesByItsDepth) {
    const std::tuple<std::string_view, int, std::string_view, bool> cases[] = {
        {"3qk3/8/8/3P4/4P3/8/8/4K3", 1, "d5", true},  // takes a guarded pawn with the queen
        {"3qk3/8/8/3P4/4P3/8/8/4K3", 3, "d5", false}, // sees the guard
        {"r3k3/8/8/8/8/8/5PPP/6K1", 3, "a1", true}};  // mates
    for (const auto& [rows, plies, target, expected] : cases) {
        // A fixed seed keeps the order of the pieces, and so the choice among equal moves, the
        // same on each run.
        Random order(1);
        Search search(positionOf(rows), plies, order);
        const int value = search.Think();
        // The move has to be read before MiniMax runs, because that search writes its own choice
        // into the same fields.
        EXPECT_EQ(search.move == square(target), expected) << rows;
        EXPECT_EQ(search.MiniMax(plies, true), value) << rows;
    }
}

TEST(ChessSearch, MovesEvenWhenFarBehindOrLost) {
    Random order(1);
    // Whatever black plays, the rook mates on h1. Each root value is then the lowest int, which
    // never beats the starting best, so a move is chosen only because none was chosen before.
    Search lost(positionOf("7k/p4K2/8/8/8/8/8/6R1"), 3, order);
    EXPECT_EQ(lost.Think(), std::numeric_limits<int>::min());
    EXPECT_NE(lost.NPCSelectedChessman, kNobody);
    // Four queens against three pawns: a decisive lead ends the search below the root, but must
    // not end it at the root, or no move would be chosen.
    Search behind(positionOf("6k1/5ppp/8/8/8/8/8/KQQQQ3"), 4, order);
    behind.Think();
    EXPECT_NE(behind.NPCSelectedChessman, kNobody);
}

// Random games, half of them with black playing as the computer does at hard, held against the
// plain form of the board and the search: every target of every piece, and at each of black's turns
// the move chosen at each level, its value and the draws that it took.
TEST(ChessSearch, ChoosesAsThePlainSearchDoes) {
    constexpr int kGames = 4;
    constexpr int kPlies = 40;
    for (int game = 0; game < kGames; ++game) {
        Random dice(static_cast<std::uint64_t>(game));
        Position quick = Position::start();
        reference::Position plain;
        // Adding the pieces in the same order gives them the same ids on both boards, which the
        // comparisons by id rely on.
        for (const Chessman& piece : quick.ActiveChessmans()) plain.add(piece);
        bool white = true;
        for (int ply = 0; ply < kPlies; ++ply) {
            SCOPED_TRACE(testing::Message() << "game " << game << ", ply " << ply);
            std::vector<std::pair<PieceId, Square>> moves;
            for (PieceId id = 0; id < std::ssize(quick.ActiveChessmans()); ++id) {
                // Asked of both sides' pieces, whoever is to move, so the rules must also agree
                // out of turn.
                ASSERT_EQ(quick.PossibleMoves(id), plain.PossibleMoves(id)) << "piece " << id;
                if (quick[id].isWhite != white) continue;
                for (const Square to : quick.PossibleMoves(id)) moves.emplace_back(id, to);
            }
            ASSERT_EQ(quick.balance(), plain.balance());
            ASSERT_EQ(quick.InDanger(quick.king(white)), plain.InDanger(plain.king(white)));
            if (moves.empty()) break;
            auto [id, to] = dice.pick(moves);
            if (!white) {
                for (const int plies : {1, 3, 4}) {
                    // The second generator is a copy of the first, so both searches shuffle from
                    // the same state.
                    Random quickDraws(static_cast<std::uint64_t>(ply)), plainDraws = quickDraws;
                    Search search(quick, plies, quickDraws);
                    reference::Search reference(plain, plies, plainDraws);
                    EXPECT_EQ(search.Think(), reference.Think()) << plies << " plies";
                    EXPECT_EQ(search.NPCSelectedChessman, reference.NPCSelectedChessman);
                    EXPECT_EQ(search.move, reference.move);
                    // The next number matches only if both searches drew equally often; the wide
                    // range makes a chance match unlikely.
                    EXPECT_EQ(quickDraws.below(1 << 30), plainDraws.below(1 << 30));
                    // Games 1 and 3 follow the search on black's turns, which leads to positions
                    // that random play seldom reaches.
                    if (plies == 4 && game % 2 == 1)
                        std::tie(id, to) = std::pair(search.NPCSelectedChessman, search.move);
                }
            }
            // Both boards play the same move, or every later comparison would be between different
            // positions.
            quick.Move(id, to);
            plain.Move(id, to);
            white = !white;
        }
    }
}

class Chess : public testing::Test {
protected:
    static BoardManager& board() { return *BoardManager::Instance; }
    static bool marked(Mark mark, std::string_view name) {
        return BoardHighlights::Instance->shows(mark, square(name));
    }
    void tap(std::initializer_list<std::string_view> names) {
        for (const std::string_view name : names) rig.tap(camera().toScreen(placeOf(square(name))));
    }

    Rig rig{kGame};
};

TEST_F(Chess, TapsSelectMarkAndMove) {
    rig.enter(kGame, Mode::Two);
    // Screen coordinates are taken from the middle, so a1 has to appear at the lower left, as
    // white sees it.
    EXPECT_LT(camera().toScreen(placeOf(square("a1"))).x, 0);
    EXPECT_LT(camera().toScreen(placeOf(square("a1"))).y, 0);
    board().setUp(positionOf("4k2n/6P1/8/8/8/8/8/4K2R"), true);
    tap({"e1"});
    EXPECT_TRUE(marked(Mark::Yellow, "e1") && marked(Mark::Blue, "f1") &&
                marked(Mark::Purple, "g1"));
    tap({"g7"});
    EXPECT_EQ(board().SelectedChessman, kNobody) << "switching pieces takes two taps";
    tap({"g7"});
    EXPECT_TRUE(marked(Mark::Red, "h8"));
    tap({"h8"});
    // One move takes the knight, promotes the pawn and checks the king along the empty f8 and g8.
    EXPECT_EQ(board().position[board().position.at(square("h8"))].kind, Kind::Queen);
    EXPECT_TRUE(marked(Mark::Check, "e8"));
    EXPECT_TRUE(scene().find("Splash"));
    rig.wait(2.1);
    EXPECT_FALSE(scene().find("Splash"));
}

TEST_F(Chess, TheLastMoveStaysMarkedUntilTheNext) {
    rig.enter(kGame, Mode::Easy);
    tap({"e2", "e4"});
    EXPECT_TRUE(BoardHighlights::Instance->showsLastMove(square("e2"), square("e4")));
    const Position before = board().position;
    ASSERT_TRUE(rig.waitUntil([&] { return board().isWhiteTurn; }, 2));
    // Finds the computer's move by the first piece whose square changed. Black's first reply can
    // neither capture nor castle, so just one piece differs.
    PieceId moved = 0;
    while (moved < Position::kMostPieces &&
           before[moved].current == board().position[moved].current)
        ++moved;
    ASSERT_LT(moved, Position::kMostPieces);
    const Square from = before[moved].current;
    const Square to = board().position[moved].current;
    EXPECT_TRUE(BoardHighlights::Instance->showsLastMove(from, to)) << "the computer's move";
    // h5 is no target of the pawn on d2, so the marks of the last move must stay.
    tap({"d2", "h5"});
    EXPECT_TRUE(BoardHighlights::Instance->showsLastMove(from, to)) << "a tap that moves nothing";
    board().setUp(Position::start(), true);
    EXPECT_FALSE(BoardHighlights::Instance->showsLastMove(from, to));
}

TEST_F(Chess, StalemateLosesOnce) {
    rig.enter(kGame, Mode::Two);
    board().setUp(positionOf("7k/8/8/6Q1/8/8/8/K7"), true);
    // On g6 the queen covers g7, g8 and h7 without attacking h8, so blue has no move and loses.
    // The two further taps must neither move the king nor end the match again.
    tap({"g5", "g6", "h8", "h7"});
    EXPECT_TRUE(marked(Mark::Red, "g6"));
    // The result holds back: it is not there after 2.6 seconds, but is after 3.
    rig.wait(2.6);
    EXPECT_TRUE(rig.results().empty());
    rig.wait(0.4);
    EXPECT_TRUE(rig.shows("RED WIN"));
    EXPECT_FALSE(rig.shows("Red's turn") || rig.shows("Blue's turn")) << "behind the result";
    ASSERT_TRUE(rig.waitUntil([&] { return rig.atHub(); }, 2));
    EXPECT_EQ(rig.ads(), 1);
}

TEST_F(Chess, TheComputerWaitsItsHalfSecondAndAPauseDoesNotOutlastTheMatch) {
    // The second round would stall if the pause in which the first one was left still held.
    for (int match = 0; match < 2; ++match) {
        rig.enter(kGame, Mode::Hard);
        EXPECT_EQ(ChessAI::Instance->maxDepth, 5);
        // The tap on e7 comes in the computer's turn and must not select its pawn.
        tap({"e2", "e4", "e7"});
        EXPECT_EQ(board().SelectedChessman, kNobody);
        rig.pressKey(Key::Back);
        // Twice the computer's wait, yet it may not move while paused. After Resume the rest of
        // the wait has to end within 0.4 seconds.
        rig.wait(1);
        EXPECT_FALSE(board().isWhiteTurn);
        rig.tapButton("Resume");
        rig.wait(0.4);
        EXPECT_TRUE(board().isWhiteTurn);
        rig.pressKey(Key::Back);
        rig.tapButton("Exit");
    }
}

} // namespace
} // namespace vantorel::chess
