/*
 * Plays the game through a test rig that opens it in a mode, taps its buttons and steps its
 * frames, then checks what the board, its result and the match holder show. Most tests follow the
 * same path: enter a match, wait until the answer time runs, tap cups, wait for it to stop, and
 * look at what is revealed. Scores, round count and opponent live in the holder, which outlasts a
 * scene, so several tests check when it goes and when it stays. The last test drives the second
 * menu, built by hand inside the game's first scene.
 */
#include <gtest/gtest.h>

#include "games/trickycups/game.h"
#include "games/trickycups/match.h"
#include "games/trickycups/result.h"
#include "games/trickycups/spare/find_math_menu.h"
#include "tools/rig/rig.h"

namespace vantorel::trickycups {
namespace {

// The helpers look the board up again on each call, because every round gets a new one; a
// reference kept from an earlier round must not be used in the next.
class TrickyCups : public testing::Test {
protected:
    static Board_TrickyCups& board() { return scene().get<Board_TrickyCups>(); }
    static FinalResult_TrickyCups& result() { return *board().finalResult; }
    static int coinSlot() { return board().slotOf(*board().correctAnswer); }
    /// Whether there is a board, and it passes `test`.
    static std::function<bool()> onBoard(std::function<bool(const Board_TrickyCups&)> test) {
        // The closure owns the moved test, so it can be handed to the rig and called later. A
        // scene without a board, such as the one between rounds, gives false.
        return [test = std::move(test)] {
            const Board_TrickyCups* found = scene().find<Board_TrickyCups>();
            return found && test(*found);
        };
    }
    // Checks that the result is there before reading its timer, so it can be asked while the board
    // is still being set up.
    static bool answering() {
        return onBoard([](const Board_TrickyCups& found) {
            return found.finalResult && found.finalResult->TimerOn;
        })();
    }
    static std::vector<Colour> colours(const std::vector<Ref<Button>>& row) {
        std::vector<Colour> found;
        for (const Ref<Button>& button : row) found.push_back(button->object().get<Shape>().colour);
        return found;
    }
    static std::vector<bool> marks(const std::vector<Ref<Button>>& row) {
        std::vector<bool> found;
        for (const Ref<Button>& button : row) found.push_back(button->object().childAt(0).active());
        return found;
    }

    // A failed ASSERT in a helper returns from the helper alone, so the calling test goes on after
    // it.
    void awaitAnswers(double limit = 40) { ASSERT_TRUE(rig.waitUntil(answering, limit)); }
    void pick(int player, int slot) {
        rig.tap((player == 1 ? board().player1 : board().player2).at(slot)->object());
    }
    /// Picks the coin's cup, or the one beside it.
    void pick(int player, bool right) {
        // For a wrong pick the slot wraps round: with three cups and the coin in slot 2, (2 + 1) %
        // 3 gives slot 0. The argument's type chooses the overload, so pick(1, 0) means slot 0
        // while pick(1, false) means a wrong cup.
        const int slot = coinSlot();
        pick(player, right ? slot : (slot + 1) % board().numberofcups);
    }
    void awaitReveal() {
        ASSERT_TRUE(rig.waitUntil([] { return !answering(); }));
    }

    Rig rig{kGame};
};

TEST_F(TrickyCups, TheCoinRunsAlongTheRowAndBackAndStaysUnderItsCupThroughTheSwaps) {
    rig.enter(kGame, Mode::Two);
    ASSERT_TRUE(rig.waitUntil(onBoard([](auto& found) { return bool(found.correctAnswer); })));
    std::vector<int> visits;
    while (!board().startShuffle) {
        const int slot = coinSlot();
        // Many frames pass with the coin at one slot, so a slot is noted only when it differs from
        // the last.
        if (visits.empty() || visits.back() != slot) visits.push_back(slot);
        rig.step();
    }
    const int n = board().numberofcups;
    ASSERT_EQ(n, 3);
    // With three cups the bounds are 4 and 7 visits: at least one step back after reaching the far
    // end, at most out, back and out again with a bounce.
    EXPECT_GE(std::ssize(visits), n + 1);
    EXPECT_LE(std::ssize(visits), 3 * n - 2);
    for (std::size_t i = 0; i < visits.size(); ++i) {
        // The run repeats every four visits as 0, 1, 2, 1, so only the fourth of each group
        // differs from its remainder.
        const int bounce = static_cast<int>(i % 4);
        EXPECT_EQ(visits[i], bounce == 3 ? 1 : bounce) << "visit " << i;
    }

    awaitAnswers();
    EXPECT_EQ(board().NumberOfTimesShuffle, 0);
    rig.wait(1);
    EXPECT_EQ(board().coin->parent(), board().correctAnswer.get());
    for (int slot = 0; slot < n; ++slot) {
        const Object& cup = *board().coconuts.at(slot);
        // Slots are centred on the middle cup, so with an offset of 3 the cups rest at -3, 0 and
        // 3.
        EXPECT_NEAR(cup.position().x, (slot - 1) * board().offset, 1e-4f) << "slot " << slot;
        EXPECT_NEAR(cup.position().y, 0, 1e-4f);
    }
}

TEST_F(TrickyCups, AMoveThatStartsWhileAnotherIsUnderWayTakesAllThreeOfItsLegs) {
    rig.enter(kGame, Mode::Two);
    awaitAnswers();
    rig.wait(1);
    Cup& cup = board().coconuts.at(0)->get<Cup>();
    cup.StartMove({-3, 1.3f}, {3, 1.3f}, {3, 0});
    ASSERT_TRUE(rig.waitUntil([&] { return cup.end; }, 3));
    const std::array<Vec2, 3> legs{Vec2{3, -1.3f}, Vec2{-3, -1.3f}, Vec2{-3, 0}};
    // Goes back to the left by the lower side, the reverse of the first move, so a leg left over
    // from that move would show as a corner missed.
    cup.StartMove(legs[0], legs[1], legs[2]);
    std::size_t reached = 0;
    // A leg that ends within a frame hands over to the next, so the cup is seen cutting its corner
    // by less than a frame's travel.
    constexpr int kFramesToSpare = 400;
    Vec2 from = cup.object().position();
    for (int frame = 0; frame < kFramesToSpare && cup.startMove && reached < legs.size(); ++frame) {
        rig.step();
        const Vec2 to = cup.object().position();
        // One frame may pass more than one corner, so this loops, and it measures from the stretch
        // travelled in the frame, not from where the cup stopped.
        while (reached < legs.size() &&
               distance(nearestOnSegment(from, to, legs[reached]), legs[reached]) < 0.1f) {
            ++reached;
        }
        from = to;
    }
    EXPECT_EQ(reached, legs.size());
    rig.step();
    EXPECT_FALSE(cup.startMove);
    EXPECT_TRUE(holder().canShuffle);
}

TEST_F(TrickyCups, TouchesCountOnlyWhileTheAnswerTimeRunsAndTheLastPickCounts) {
    rig.enter(kGame, Mode::Easy);
    ASSERT_TRUE(rig.waitUntil(onBoard([](auto& found) { return found.startShuffle; }), 30));
    pick(1, 0);
    EXPECT_FALSE(result().Player1Choice) << "no pick while the cups move";

    awaitAnswers();
    pick(2, 0);
    // Checked straight after the tap, before the computer makes its own pick in this row.
    EXPECT_FALSE(result().Player2Choice) << "the computer's row is not for touching";
    pick(1, 0);
    pick(1, 2);
    EXPECT_EQ(result().buttonno, 2);
    // The second tap gives the first button its cream back, so a single red one is left.
    EXPECT_EQ(colours(board().player1), (std::vector{kCream, kCream, kRed}));
    awaitReveal();
    const int before = result().buttonno;
    pick(1, 1);
    EXPECT_EQ(result().buttonno, before) << "nor once the time is up";
}

TEST_F(TrickyCups, TheComputerShowsItsPickAfterItsLevelsWait) {
    for (const auto& [mode, wait] :
         {std::pair{Mode::Easy, 0.3}, {Mode::Normal, 2.0}, {Mode::Hard, 0.3}}) {
        rig.enter(kGame, mode);
        awaitAnswers();
        const auto bluePicks = [] { return std::ranges::count(colours(board().player2), kBlue); };
        // Looks a tenth of a second before and after the wait: for Normal no button is blue at 1.9
        // seconds and one is at 2.1.
        rig.wait(wait - 0.1);
        EXPECT_EQ(bluePicks(), 0) << nameOf(mode);
        rig.wait(0.2);
        EXPECT_EQ(bluePicks(), 1) << nameOf(mode);
        EXPECT_TRUE(result().Player2Choice);
        EXPECT_TRUE(result().TimerOn) << "red may still change its pick";
        rig.tapButton("Exit");
    }
}

TEST_F(TrickyCups, TheClockCountsWholeSecondsAndTheRevealMarksAllButARightPick) {
    rig.enter(kGame, Mode::Two);
    awaitAnswers();
    std::vector<std::string> shown;
    while (answering()) {
        const Label& clock = *result().Timertext;
        const std::string text = clock.object().active() ? clock.text : "";
        if (shown.empty() || shown.back() != text) shown.push_back(text);
        // Holds while the second text, "4", is the latest, so red taps the same cup each frame of
        // that second.
        if (shown.size() == 2) pick(1, true);
        rig.step();
    }
    // The empty last entry is the clock face already hidden while the answer time still counts as
    // running.
    EXPECT_EQ(shown, (std::vector<std::string>{"5", "4", "3", "2", "1", ""}));
    rig.wait(1);
    std::vector<bool> expected(3, true);
    expected[coinSlot()] = false;
    EXPECT_EQ(marks(board().player1), expected);
    EXPECT_EQ(colours(board().player1)[coinSlot()], kRed);
    EXPECT_EQ(marks(board().player2), std::vector<bool>(3, false)) << "blue never picked";
    EXPECT_GT(board().correctAnswer->position().y, 0.9f) << "red's pick is lifted";
}

TEST_F(TrickyCups, RoundsGrowFasterAndLongerWhileNobodyScores) {
    rig.enter(kGame, Mode::Two);
    std::vector<int> cups;
    std::vector<float> speeds;
    for (int round = 1; round <= 7; ++round) {
        awaitAnswers();
        EXPECT_EQ(holder().Rounds, round);
        cups.push_back(board().numberofcups);
        speeds.push_back(board().coconuts.at(0)->get<Cup>().speed);
        awaitReveal();
        rig.wait(1);
        EXPECT_GT(board().correctAnswer->position().y, 0.9f) << "the coin's cup is lifted";
        ASSERT_TRUE(rig.waitUntil([] { return scene().name() == kRoundScene; }));
        EXPECT_TRUE(rig.shows(fmt::format("Round {}", round + 1)));
    }
    // A cup is added after every second round until there are five; the speed starts at 10 and
    // gains 2 each round, with no such stop by round seven.
    EXPECT_EQ(cups, (std::vector{3, 3, 4, 4, 5, 5, 5}));
    EXPECT_EQ(speeds, (std::vector<float>{10, 12, 14, 16, 18, 20, 22}));
    EXPECT_EQ(holder().player1score + holder().player2score, 0);
}

// Scores before the round, whether each player picks the coin's cup, and the winner's name, empty
// when the match goes on.
struct Ending {
    int red;
    int blue;
    bool redRight;
    bool blueRight;
    const char* winner;
};

TEST_F(TrickyCups, TheFirstToFourWinsAndRedWinsATieAtFour) {
    // In turn these end at 4-4, 3-4, 3-4 and 3-2; only the last leaves nobody at four.
    for (const Ending& ending : {Ending{3, 3, true, true, "red"},
                                 {3, 3, false, true, "blue"},
                                 {2, 3, true, true, "blue"},
                                 {3, 2, false, false, ""}}) {
        rig.enter(kGame, Mode::Two);
        awaitAnswers();
        // Written straight into the holder once the answer time runs, which spares playing the
        // earlier rounds.
        holder().player1score = ending.red;
        holder().player2score = ending.blue;
        pick(1, ending.redRight);
        pick(2, ending.blueRight);
        awaitReveal();
        EXPECT_EQ(result().Player1Score->text, std::to_string(ending.red))
            << "the scores show as they were before the round";
        // The two waits pin the win to between 1.9 and 2.1 seconds after the reveal.
        rig.wait(1.9);
        EXPECT_TRUE(rig.results().empty());
        rig.wait(0.2);
        if (*ending.winner == 0) {
            EXPECT_TRUE(rig.results().empty());
            EXPECT_TRUE(rig.waitUntil([] { return scene().name() == kRoundScene; }));
            rig.tapButton("Exit");
            continue;
        }
        EXPECT_EQ(rig.results(), std::vector<std::string>{ending.winner});
        // Counted before the return to the hub, so that the one advert shown on the way stands
        // out.
        const int ads = rig.ads();
        ASSERT_TRUE(rig.waitUntil([&] { return rig.atHub(); }, 3));
        EXPECT_EQ(rig.ads(), ads + 1);
        EXPECT_EQ(screen().orientation, Orientation::Portrait);
        EXPECT_FALSE(Gamemanager1_TrickyCups::gamemanager1);
        rig.settle();
    }
}

TEST_F(TrickyCups, LeavingAtAnyMomentForgetsTheMatchAndTurnsTheScreenBack) {
    for (const double after : {0.5, 4.0, 12.0}) {
        rig.enter(kGame, Mode::Hard);
        EXPECT_EQ(screen().orientation, Orientation::Landscape);
        rig.wait(after);
        rig.tapButton("Exit");
        EXPECT_TRUE(rig.atHub());
        EXPECT_EQ(screen().orientation, Orientation::Portrait);
        EXPECT_FALSE(Gamemanager1_TrickyCups::gamemanager1);
        rig.settle();
    }
    rig.open(kGame);
    rig.tapButton("Back");
    EXPECT_TRUE(rig.atHub());
    EXPECT_FALSE(Gamemanager1_TrickyCups::gamemanager1);

    // Follows matches against the computer, so a holder left over from them would show here as a
    // computer opponent or a later round.
    rig.enter(kGame, Mode::Two);
    awaitAnswers();
    EXPECT_FALSE(holder().isVsBOT) << "a new match against a person";
    EXPECT_EQ(holder().Rounds, 1);
}

TEST_F(TrickyCups, TheSecondMenuNamesTheLevelAndItsWayBackKeepsTheMatch) {
    // The panel belongs to the open scene, so it has to be made again each time the game is
    // opened.
    const auto second = [] {
        Object& panel = scene().create({.name = "Second menu"});
        auto& menu = panel.add<MainMenu_FindMath>();
        menu.ModeSlect = panel.child().add<Slider>({.max = 2, .wholeNumbers = true});
        menu.ModeText = panel.child().add<Label>();
        return Ref<MainMenu_FindMath>(menu);
    };
    rig.open(kGame);
    Ref<MainMenu_FindMath> menu = second();
    for (const auto& [level, name] : {std::pair{2.0f, "Hard"}, {0.0f, "Easy"}, {1.0f, "Normal"}}) {
        menu->ModeSlect->setValue(level);
        // The label is set from the slider once a frame, so it needs a step to catch up.
        rig.step();
        EXPECT_EQ(menu->ModeText->text, name);
    }
    const Ref<Gamemanager1_TrickyCups> match = Gamemanager1_TrickyCups::gamemanager1;
    MainMenu_FindMath::BactoGameSelection();
    rig.step();
    EXPECT_TRUE(rig.atHub());
    EXPECT_TRUE(match) << "the way back leaves the holder";

    rig.open(kGame);
    // The first scene adds a holder whenever it is built, yet the earlier one stays the one in
    // use.
    EXPECT_EQ(Gamemanager1_TrickyCups::gamemanager1, match) << "and the next visit takes it up";
    menu = second();
    menu->ModeSlect->setValue(1);
    menu->Button_Computermode();
    rig.step();
    EXPECT_EQ(scene().name(), kPlayScene);
    EXPECT_EQ(screen().orientation, Orientation::Landscape);
    EXPECT_TRUE(holder().isVsBOT);
    // The holder's word for level 1 is "Medium", though the menu's label reads "Normal".
    EXPECT_EQ(holder().Mode, "Medium");
}

} // namespace
} // namespace vantorel::trickycups
