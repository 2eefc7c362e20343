/*
 * Plays the game through the rig by tapping cards, waiting and reading the match's state. begin
 * enters a mode, and awaitDeal waits until play opens and then lists the cards, so that the tests
 * can name them by index. The waits follow the pauses and flips in the game's own code, so a
 * change of timing there can call for a change here.
 */
#include <gtest/gtest.h>

#include <set>

#include "games/memorycards/game.h"
#include "games/memorycards/match.h"
#include "tools/rig/rig.h"

namespace vantorel::memorycards {
namespace {

class MemoryCards : public testing::Test {
protected:
    using Cards = std::vector<Ref<Card>>;

    void begin(Mode mode) {
        rig.enter(kGame, mode);
        awaitDeal();
    }
    void awaitDeal() {
        ASSERT_TRUE(rig.waitUntil([] { return match().GamePlayerblae; }));
        // Play opens 0.2 seconds after the last card sets off, but its flight takes 1.
        rig.wait(1);
        const std::vector<Card*> dealt = match().CardHolder->findBelow<Card>();
        cards.assign(dealt.begin(), dealt.end());
    }
    void tap(std::initializer_list<int> indices) {
        for (const int index : indices) rig.tap(cards[index]->object());
    }
    /// The indices of the cards that show their faces.
    std::vector<int> faceUp() const {
        std::vector<int> indices;
        for (int index = 0; index < kCards; ++index) {
            // Past a quarter turn a card's right side points left, so one that is still in the
            // middle of a flip can count too.
            if (cards[index]->object().right().x < 0) indices.push_back(index);
        }
        return indices;
    }

    Rig rig{kGame};
    /// Partners are neighbours here: 0 and 1, 2 and 3, and so on.
    Cards cards;
};

TEST_F(MemoryCards, NinePairsAreShuffledOntoEighteenPlacesAndNoneTurnsMeanwhile) {
    rig.enter(kGame, Mode::Two);
    rig.wait(6);
    rig.tap(camera().toScreen(match().Spawnpoint[0]));
    awaitDeal();
    EXPECT_TRUE(faceUp().empty());

    std::multiset<std::string> pictures;
    std::vector<Vec2> places;
    for (const Ref<Card>& card : cards) {
        pictures.insert(card->iconimage->back);
        places.push_back(card->object().position());
        EXPECT_NE(card->Matchingcard, card);
        EXPECT_EQ(card->Matchingcard->iconimage->back, card->iconimage->back);
    }
    for (const std::string& picture : match().icon) EXPECT_EQ(pictures.count(picture), 2U);
    const auto same = [](Vec2 a, Vec2 b) { return distance(a, b) < 0.001f; };
    EXPECT_TRUE(std::ranges::is_permutation(places, match().Spawnpoint, same));
    EXPECT_FALSE(std::ranges::equal(places, match().Spawnpoint, same));
}

TEST_F(MemoryCards, AMismatchTurnsBackAndPassesTheTurnWhileAPairScoresAndKeepsIt) {
    begin(Mode::Two);
    tap({0, 0, 2, 4});
    rig.wait(0.2);
    EXPECT_EQ(faceUp(), std::vector({0, 2})) << "a card counts once, and a third does not turn";
    // A mismatch lies for 0.5 seconds and turns back in 0.3, which this wait and the 0.2 before it
    // cover.
    rig.wait(0.6);
    EXPECT_TRUE(faceUp().empty());
    EXPECT_TRUE(rig.shows("Blue's turn"));

    tap({2, 3, 4});
    // A pair takes 1 + 1.2 + 1 = 3.2 seconds until the next go can begin.
    rig.wait(3.3);
    EXPECT_EQ(faceUp(), std::vector({2, 3}));
    EXPECT_EQ(match().blueScore->text, "1");
    EXPECT_EQ(match().redScore->text, "0");
    EXPECT_GT(cards[2]->object().bounds().min.y, camera().view().max.y);
    tap({2, 4});
    EXPECT_EQ(match().SlectedCard, cards[4]) << "a card that has been won is out of play";
    EXPECT_EQ(match().mover(), Side::Blue);
}

TEST_F(MemoryCards, TheSideWithMorePairsWinsWhoeverFindsTheLast) {
    begin(Mode::Two);
    for (int pair = 0; pair < kPairs; ++pair) {
        // Red has five pairs by now. This mismatch leaves the other four to blue, so blue finds
        // the last pair and red still wins 5 to 4.
        if (pair == 5) {
            tap({10, 12});
            rig.wait(1);
        }
        EXPECT_TRUE(rig.results().empty());
        tap({2 * pair, 2 * pair + 1});
        rig.wait(3.3);
    }
    EXPECT_EQ(rig.results(), std::vector<std::string>{"red"});
    ASSERT_TRUE(rig.waitUntil([&] { return rig.atHub(); }, 2));
    EXPECT_EQ(rig.ads(), 1);
}

TEST_F(MemoryCards, TheComputerRemembersUpToOneCardOverItsLevel) {
    for (const auto& [mode, limit] :
         {std::pair{Mode::Easy, 2}, {Mode::Normal, 5}, {Mode::Hard, 7}}) {
        begin(mode);
        Bot_MemoryGame& bot = *match().Bot;
        // Each mismatch shows it one card that it knows and one that it does not.
        for (int index = 1; index < kCards; ++index) bot.remember(*cards[0], *cards[index]);
        // With a limit of 5 the list grows to cards 0, 1, 2, 3, 4 and then takes no more.
        // Forgetting one leaves 4, so the next mismatch is let in and makes 6.
        EXPECT_EQ(bot.rememberdcard, Cards(cards.begin(), cards.begin() + limit));
        bot.forget(*cards[0]);
        bot.remember(*cards[16], *cards[17]);
        EXPECT_EQ(std::ssize(bot.rememberdcard), limit + 1);
        rig.tapButton("Exit");
    }
}

TEST_F(MemoryCards, TheComputerPlaysThePairsItKnowsNewestFirstAndThenGuesses) {
    begin(Mode::Hard);
    match().Bot->remember(*cards[0], *cards[2]);
    // This mismatch adds 1 and 3 to the known 0 and 2, which gives 0, 2, 1, 3. Searched from the
    // newest, 3 finds its partner 2, and after that 1 finds 0.
    tap({1, 3});
    rig.wait(0.6);
    // The turn passed after 0.5 seconds, so this tap falls in the computer's go and must not turn
    // a card.
    tap({8});
    for (const int first : {3, 1}) {
        ASSERT_TRUE(rig.waitUntil([] { return bool(match().SlectedCard); }));
        EXPECT_EQ(match().SlectedCard, cards[first]);
        ASSERT_TRUE(rig.waitUntil([] { return !match().SlectedCard; }));
    }
    EXPECT_EQ(match().player2point, 2);
    EXPECT_TRUE(match().Bot->rememberdcard.empty());
    // The computer thinks for 1 second, waits 0.5 before its second card and needs 0.3 to turn it.
    // The four cards already won still lie face up.
    rig.wait(1.8);
    EXPECT_EQ(faceUp().size(), 6U) << "two more cards, from those still on the table";
}

TEST_F(MemoryCards, LeavingDuringTheCountdownLeavesNoLevelBehind) {
    rig.enter(kGame, Mode::Hard);
    rig.tapButton("Exit");
    EXPECT_TRUE(rig.atHub());
    EXPECT_EQ(rig.ads(), 1);
    EXPECT_FALSE(BotMode_Findmatch::instance);
}

} // namespace
} // namespace vantorel::memorycards
