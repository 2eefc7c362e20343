/*
 * Tests Yatzy by playing it through a rig: taps and waits go in, and the state of the match and
 * what is on show are checked. The fixture's begin(), roll(), enter() and leave() carry a test
 * through a match, and landing fixes how the dice fall where chance would spoil the check. The
 * match keeps static counters that outlast a scene, so a match that is entered later must find
 * them reset. The checks of chance repeat a play or a throw many times and allow a margin.
 */
#include <gtest/gtest.h>

#include "games/yatzy/computer.h"
#include "games/yatzy/game.h"
#include "games/yatzy/menus.h"
#include "games/yatzy/pop_up.h"
#include "games/yatzy/spare/loading_fade.h"
#include "games/yatzy/turns.h"
#include "tools/rig/rig.h"

namespace vantorel::Yazzy {
namespace {

// Places in ScoreManager::scoreCategories, counted from 0; the boxes of a side stand in the same
// order.
constexpr int kThreeAlike = 6;
constexpr int kRun = 9;

DiceRollBtn& turns() { return *DiceRollBtn::instance; }

/// "x" for each die that is held.
std::string holds() {
    std::string marks;
    for (const Ref<Dice>& die : turns().dice) marks += die->clicked ? 'x' : '.';
    return marks;
}

class Yatzy : public testing::Test {
protected:
    Yatzy() {
        // The level is static, so one test's choice would carry over into the next.
        MainMenu::DifficultyLevel = "Medium";
        // The last tumble and the reading of the dice lie a pause apart, so a count written after
        // each frame of a roll is the one that is shown and scored.
        rig.afterFrame = [this](double) {
            if (!landing || !DiceRollBtn::instance || !turns().rolling()) return;
            for (int i = 0; i < kDice; ++i) turns().dice[i]->count = (*landing)[i];
        };
    }
    void TearDown() override { EXPECT_TRUE(engine().faults().empty()); }

    /// Into a match that `side` begins, with the countdown over if a person is to move.
    void begin(Mode mode, Side side) {
        // Either side may open a match, so this enters and leaves until the wanted one does.
        for (rig.enter(kGame, mode); turns().sideToMove() != side; rig.enter(kGame, mode)) leave();
        if (!turns().computersTurn()) rig.wait(3);
    }
    void leave() {
        rig.tapButton("Exit");
        rig.wait(0.1);
    }
    void roll() {
        rig.tap(turns().rollDiceBtn->object());
        // A tap that was refused passes here at once, as nothing is rolling; the tests of refused
        // rolls rely on it.
        ASSERT_TRUE(rig.waitUntil([] { return !turns().rolling(); }));
    }
    void tapDie(int number) { rig.tap(turns().dice[number]->object()); }
    void enter(int category) {
        rig.tap(turns().buttonsOf(turns().sideToMove())[category]->object());
    }

    Rig rig{kGame};
    /// How every roll ends, if it is not left to chance.
    std::optional<Faces> landing;
};

TEST(YatzyRules, ScoresEveryCategory) {
    // Boxes 0 to 5 add up the dice of one face, 6 and 7 all five dice if three or four are alike;
    // then come 25 for a full house, 40 for five in a row and 50 for five alike. So 3, 5, 3, 5, 3
    // gives 9, 10, 19 and 25. Five alike is no full house, and four in a row score nothing.
    const std::pair<Faces, std::array<int, kCategories>> cases[] = {
        {{3, 5, 3, 5, 3}, {0, 0, 9, 0, 10, 0, 19, 0, 25, 0, 0}},
        {{4, 4, 4, 4, 4}, {0, 0, 0, 20, 0, 0, 20, 20, 0, 0, 50}},
        {{6, 6, 1, 6, 6}, {1, 0, 0, 0, 0, 24, 25, 25, 0, 0, 0}},
        {{2, 2, 6, 6, 3}, {0, 4, 3, 0, 0, 12, 0, 0, 0, 0, 0}},
        {{5, 1, 4, 2, 3}, {1, 2, 3, 4, 5, 0, 0, 0, 0, 40, 0}},
        {{2, 3, 4, 5, 6}, {0, 2, 3, 4, 5, 6, 0, 0, 0, 40, 0}},
        {{1, 3, 4, 5, 6}, {1, 0, 3, 4, 5, 6, 0, 0, 0, 0, 0}}};
    for (const auto& [faces, expected] : cases) {
        std::array<int, kCategories> scores{};
        std::ranges::transform(ScoreManager::scoreCategories, scores.begin(), [&](auto category) {
            return ScoreManager::CalculateScore(faces, category);
        });
        EXPECT_EQ(scores, expected);
    }
}

TEST_F(Yatzy, HeldDiceSitOutAndATurnHasThreeRolls) {
    begin(Mode::Two, Side::Red);
    tapDie(0);
    enter(0);
    EXPECT_EQ(holds(), ".....") << "held before the first roll";
    EXPECT_EQ(AddScoreBtn::count, 0) << "entered before the first roll";

    roll();
    const Faces first = facesOf(turns().dice);
    for (int die = 0; die < kDice; ++die) tapDie(die);
    roll();
    EXPECT_EQ(DiceRollBtn::chanceCounter, 1) << "rolled with all five held";
    tapDie(4);
    // Two of the three tries count, which brings the counter from 1 to 3.
    for (int tries = 0; tries < 3; ++tries) roll();
    EXPECT_EQ(DiceRollBtn::chanceCounter, 3);
    EXPECT_TRUE(std::equal(first.begin(), first.end() - 1, facesOf(turns().dice).begin()));
    EXPECT_EQ(holds(), "xxxxx");
    tapDie(4);
    roll();
    EXPECT_EQ(DiceRollBtn::chanceCounter, 3) << "a released die earned a fourth roll";
}

TEST_F(Yatzy, OnlyAnOpenBoxOfTheSideToMoveTakesAnEntryAndNeverDuringARoll) {
    landing = {2, 2, 2, 5, 6};
    begin(Mode::Two, Side::Red);
    roll();
    rig.tap(turns().secondPlayerBtnList[1]->object());
    rig.tap(turns().rollDiceBtn->object());
    // The second roll is under way by now, so this tap must be lost.
    enter(1);
    EXPECT_EQ(AddScoreBtn::count, 0);

    // These dice hold no 1, so box 0 takes a zero: red's, then blue's. On the third pass red finds
    // it used, and the count stays at 2.
    for (int turn = 0; turn < 3; ++turn) {
        roll();
        rig.wait(0.5);
        enter(0);
        rig.wait(1.5);
    }
    EXPECT_EQ(AddScoreBtn::count, 2) << "a zero uses the box up";
}

TEST_F(Yatzy, NoFingerRollsForTheComputer) {
    begin(Mode::Normal, Side::Red);
    roll();
    const Vec2 button = screenPoint(turns().rollDiceBtn->object());
    // The finger is down before the entry brings up the cover, so its lift has to be refused by
    // tapRoll() itself.
    rig.touch(1, button);
    enter(0);
    EXPECT_FALSE(rig.reachable("Roll"));
    rig.lift(1);
    rig.tap(button);
    EXPECT_EQ(DiceRollBtn::chanceCounter, 0);
    ASSERT_TRUE(rig.waitUntil([] { return turns().isFirstPlayerTurn; }));
    EXPECT_EQ(AddScoreBtn::count, 2);
}

TEST_F(Yatzy, TheHigherTotalIsAnnouncedMatchAfterMatch) {
    constexpr Faces kLow{1, 1, 1, 1, 1};
    constexpr Faces kHigh{6, 6, 6, 6, 6};
    const std::tuple<Faces, Faces, std::string> cases[] = {
        {kHigh, kLow, "red"}, {kLow, kHigh, "blue"}, {kLow, kLow, "draw"}};
    for (int ads = 0; const auto& [reds, blues, result] : cases) {
        begin(Mode::Two, Side::Blue);
        for (int entry = 0; entry < kEntries; ++entry) {
            landing = turns().isFirstPlayerTurn ? reds : blues;
            roll();
            // Both sides fill the same box in turn: entries 0 and 1 go to box 0, entries 2 and 3
            // to box 1.
            enter(entry / 2);
            rig.wait(1.5);
        }
        EXPECT_EQ(rig.results(), std::vector{result});
        // Five 1s every time come to 5 + 5 + 5 + 50 = 65, from the ones, three alike, four alike
        // and five alike. Each case has a side that throws them.
        EXPECT_TRUE(rig.shows("65"));
        EXPECT_EQ(turns().sideToMove(), Side::Red) << "the last entry passed the turn";
        ASSERT_TRUE(rig.waitUntil([&] { return rig.atHub(); }, 1));
        EXPECT_EQ(rig.ads(), ++ads);
    }
}

TEST_F(Yatzy, TheComputersLastEntryPassesNoTurn) {
    begin(Mode::Hard, Side::Blue);
    // Makes the computer's next entry the last one without playing the rest of the match.
    AddScoreBtn::count = kEntries - 1;
    ASSERT_TRUE(rig.waitUntil([&] { return rig.shows("BLUE WIN"); }));
    rig.wait(1.5);
    EXPECT_EQ(turns().sideToMove(), Side::Blue);
}

TEST_F(Yatzy, LeavingInMidRollShowsNoAdvertisementAndLeavesNothingBehind) {
    begin(Mode::Easy, Side::Red);
    roll();
    tapDie(0);
    rig.tap(turns().rollDiceBtn->object());
    leave();
    EXPECT_EQ(rig.ads(), 0);
    begin(Mode::Two, Side::Blue);
    roll();
    EXPECT_EQ(DiceRollBtn::chanceCounter, 1);
    EXPECT_EQ(Dice::clickCount, 0);
}

TEST_F(Yatzy, TheComputerHoldsAndEntersByItsLevel) {
    struct Case {
        Mode mode;
        Faces faces;
        std::string heldAfterFirstRoll;
        int rolls;
        int category;
    };
    // The dice land alike on every roll of a case, so rolling again betters nothing and the holds
    // show what the computer was after. At Hard it keeps both pairs of 2, 2, 5, 5, 6 and ends with
    // 10 points in the fives, box 4.
    const Case cases[] = {{Mode::Hard, {2, 2, 5, 5, 6}, "xxxx.", 3, 4},
                          {Mode::Hard, {1, 6, 6, 2, 6}, ".xx.x", 3, kThreeAlike},
                          {Mode::Normal, {1, 6, 6, 2, 6}, ".....", 1, kThreeAlike},
                          {Mode::Normal, {1, 3, 3, 4, 6}, ".xx..", 3, 2},
                          {Mode::Hard, {1, 2, 3, 4, 5}, ".....", 1, kRun},
                          {Mode::Easy, {5, 5, 1, 2, 3}, ".....", 1, 4}};
    for (const Case& turn : cases) {
        SCOPED_TRACE(testing::PrintToString(turn.faces));
        landing = turn.faces;
        begin(turn.mode, Side::Blue);
        const auto entered = [] { return AddScoreBtn::count == 1; };
        // A second roll raises the counter as it starts, with the holds already set; a computer
        // that settles enters without one.
        ASSERT_TRUE(rig.waitUntil([&] { return entered() || DiceRollBtn::chanceCounter == 2; }));
        EXPECT_EQ(holds(), turn.heldAfterFirstRoll);
        ASSERT_TRUE(rig.waitUntil(entered));
        // SwitchPlayerTurn() sets the counter to 0, so it is read as soon as the entry is counted.
        EXPECT_EQ(DiceRollBtn::chanceCounter, turn.rolls);
        EXPECT_FALSE(turns().secondPlayerBtnList[turn.category]->canInteract);
        leave();
    }
}

TEST_F(Yatzy, AtEasyTheComputerSettlesForAPoorFirstRollFourTimesInNine) {
    landing = {1, 1, 2, 2, 3};
    int settled = 0;
    for (int match = 0; match < 90; ++match) {
        begin(Mode::Easy, Side::Blue);
        ASSERT_TRUE(rig.waitUntil([] { return AddScoreBtn::count == 1; }, 15));
        settled += DiceRollBtn::chanceCounter == 1 ? 1 : 0;
        leave();
    }
    // Four ninths of 90 are 40, with a standard deviation of about 4.7, so the margin is some
    // three of them.
    EXPECT_NEAR(settled, 40, 14);
}

TEST_F(Yatzy, TheComputersDiceAreLoadedByLevel) {
    constexpr int kThrowsAShare = 1000;
    const std::pair<std::string, std::array<int, kFaces>> sharesOf72[] = {
        {"Easy", {10, 10, 14, 10, 16, 12}},
        {"Medium", {9, 16, 20, 16, 9, 2}},
        {"Hard", {2, 5, 12, 20, 20, 13}}};
    AIPlayer computer;
    for (const auto& [level, shares] : sharesOf72) {
        MainMenu::DifficultyLevel = level;
        std::array<int, kFaces> seen{};
        for (int i = 0; i < 72 * kThrowsAShare; ++i)
            ++seen.at(computer.GetProbabilityDistribution({}).face - 1);
        // A share of 20 comes to 20,000 throws, with a standard deviation of about 120. The margin
        // allows for that, yet is under half a share, so a weight that is off by one shows.
        for (int i = 0; i < kFaces; ++i)
            EXPECT_NEAR(seen[i], shares[i] * kThrowsAShare, 450) << level;
    }
}

TEST_F(Yatzy, TheLevelScreenOpensAtTheLevelLastChosen) {
    rig.enter(kGame, Mode::Hard);
    leave();
    rig.open(kGame);
    for (int opening = 0; opening < 2; ++opening) {
        rig.tapButton("Play the computer");
        rig.wait(0.6);
        EXPECT_TRUE(rig.shows("Hard"));
        EXPECT_FALSE(rig.shows("Normal"));
        rig.tapButton("Back");
    }
    MainMenu::OnSliderValueChanged(1.5f);
    EXPECT_EQ(MainMenu::DifficultyLevel, "Hard");
}

TEST_F(Yatzy, ARuleFacesTheSideToMoveAndReplacesTheLastOne) {
    begin(Mode::Two, Side::Blue);
    rig.tapButton("sequence");
    rig.tapButton("allSame");
    rig.wait(0.3);
    const std::vector<Object*> boxes = scene().findAllTagged(kMessageTag);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(rig.shows("Five alike:\n50 points"));
    EXPECT_NEAR(boxes[0]->up().y, -1, 1e-3);
    EXPECT_LT(boxes[0]->position().x, scene().find("allSame")->position().x);
    rig.wait(2);
    EXPECT_FALSE(scene().findTagged(kMessageTag));
}

TEST_F(Yatzy, TheLoadingFadeCoversForASecondAndGoes) {
    Object& veil = addCanvas().child({.active = false});
    auto& fade = scene().add<LoadingFadeEffect>({.m_loadingBackground = veil.add<Shape>()});
    fade.FadeAll();
    // Twenty steps of 0.05 at 0.02 seconds each take 0.4 seconds, or more if they wait for frames.
    // The overlay then stays for 1 second, so its alpha must still be 1 after 0.9.
    ASSERT_TRUE(rig.waitUntil([] { return LoadingFadeEffect::s_canLoad; }, 1));
    rig.wait(0.9);
    EXPECT_EQ(veil.get<Shape>().colour.a, 1);
    ASSERT_TRUE(rig.waitUntil([&] { return !veil.active(); }, 1));
    EXPECT_FALSE(LoadingFadeEffect::s_canLoad);
}

} // namespace
} // namespace vantorel::Yazzy
