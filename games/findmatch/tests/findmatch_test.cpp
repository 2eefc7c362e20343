/*
 * Plays the game through a Rig, with taps and waits, and checks the running match, the texts on
 * screen, the result and the return to the hub. Tests enter a mode first, because the fixture's
 * helpers read the live match. GameStart marks the phase in which answers count: awaitAnswers
 * waits for it to open and awaitRoundEnd for it to close, and the two together step through the
 * rounds.
 */
#include <gtest/gtest.h>

#include <set>

#include "games/findmatch/game.h"
#include "games/findmatch/match.h"
#include "tools/rig/rig.h"

namespace vantorel::findmatch {
namespace {

using vantorel::Mode;

class FindMatch : public testing::Test {
protected:
    // ASSERT_TRUE needs a void function, and on a timeout it returns from this helper only.
    void awaitAnswers() {
        ASSERT_TRUE(rig.waitUntil([] { return match().GameStart; }, 20));
    }
    // Has to come between two calls of awaitAnswers, which would otherwise return at once, still
    // in the same round.
    void awaitRoundEnd() {
        ASSERT_TRUE(rig.waitUntil([] { return !match().GameStart; }));
    }

    /// A side's first card that is, or is not, of the kind to find.
    static Ref<Card> cardOf(Side side, bool right) {
        // The choice goes by kind alone, so a card that has already been answered can come back.
        // Null if the side has no such card.
        const CardType wanted = match().Selctioncard->SeletionType.Cardtype;
        for (const Ref<Card>& card : match().cardsOf(side)) {
            if ((card->cardType.Cardtype == wanted) == right) return card;
        }
        return nullptr;
    }
    /// It shows a verdict.
    static bool answered(const Card& card) { return !card.AnswerSelcection->back.empty(); }
    // Counts by `answerable()`, where the overload above looks for a verdict picture.
    static int answered(Side side) {
        return static_cast<int>(std::ranges::count_if(
            match().cardsOf(side), [](const Ref<Card>& card) { return !card->answerable(); }));
    }
    static std::pair<int, int> points() { return {match().Player1Points, match().Player2Points}; }

    // GoogleTest builds a new fixture for each test, so each gets a Rig of its own.
    Rig rig{kGame};
};

TEST_F(FindMatch, EachRoundDealsTheSameKindsToBothSidesOntoSlotsOfTheirOwn) {
    rig.enter(kGame, Mode::Two);
    std::vector<int> dealt;
    for (int round = 1; round <= kRounds; ++round) {
        awaitAnswers();
        dealt.push_back(match().noOfCardSpawn);
        std::vector<Vec2> slots;
        for (int slot = 0; slot < match().noOfCardSpawn; ++slot)
            slots.push_back(GameManager_FindMatch::slotOf(slot));

        // Multisets, since the two sides may hold their cards in different orders and kinds
        // repeat: nine cards drawn from six kinds must hold at least one kind twice, which a plain
        // set would hide.
        std::array<std::multiset<CardType>, 2> kinds;
        for (const Side side : {Side::Red, Side::Blue}) {
            std::vector<Vec2> places;
            for (const Ref<Card>& card : match().cardsOf(side)) {
                kinds.at(side == Side::Red ? 0 : 1).insert(card->cardType.Cardtype);
                EXPECT_EQ(card->CardIcon->back, card->cardType.CardSprite);
                places.push_back(card->object().localPosition());
            }
            // Cards may lie on the slots in any order. Each place has to pair with a slot of its
            // own, so two cards on one slot would leave another slot unmatched and fail.
            const auto same = [](Vec2 a, Vec2 b) { return distance(a, b) < 0.001f; };
            EXPECT_TRUE(std::ranges::is_permutation(places, slots, same)) << "round " << round;
        }
        EXPECT_EQ(kinds[0], kinds[1]);
        EXPECT_TRUE(kinds[0].contains(match().Selctioncard->SeletionType.Cardtype));
        // Without this wait the next pass would record the same round again.
        awaitRoundEnd();
    }
    EXPECT_EQ(dealt, (std::vector{3, 3, 6, 6, 9, 9}));
}

TEST_F(FindMatch, ACardAnswersOnceAndOnlyWhileTheAnswersAreOpen) {
    rig.enter(kGame, Mode::Two);
    ASSERT_TRUE(rig.waitUntil([] { return match().RememberingCard; }, 20));
    rig.wait(4);
    const Ref<Card> early = match().cardsOf(Side::Red).front();
    rig.tap(early->object());
    rig.wait(0.6);
    // Proves that the tap above really fell before the answers opened; otherwise the next check
    // would say nothing about early taps.
    ASSERT_FALSE(match().GameStart);
    EXPECT_FALSE(answered(*early)) << "a tap before the card to find is shown does nothing";

    awaitAnswers();
    const Ref<Card> wrong = cardOf(Side::Red, false);
    const Ref<Card> right = cardOf(Side::Red, true);
    ASSERT_TRUE(wrong && right);
    // The wrong card goes first, while red still has no points, to show that the score stops at
    // nought and does not fall to -1.
    rig.tap(wrong->object());
    EXPECT_EQ(points(), std::pair(0, 0)) << "a wrong answer at nought leaves nought";
    EXPECT_EQ(wrong->AnswerSelcection->back, wrong->wrongAnswer);
    rig.tap(right->object());
    // The second tap on the same card must add nothing: red ends at 1, not 2, and blue's single
    // tap gives it 1 of its own.
    rig.tap(right->object());
    rig.tap(cardOf(Side::Blue, true)->object());
    EXPECT_EQ(points(), std::pair(1, 1));
    EXPECT_EQ(right->AnswerSelcection->back, right->CurrectAnswer);
    // Red now has a point to lose, so a wrong card that answered twice would show as 0 to 1.
    rig.tap(wrong->object());
    EXPECT_EQ(points(), std::pair(1, 1));

    awaitRoundEnd();
    // Needs a blue card without a verdict, as one that was already answered would ignore the tap
    // for a different reason. Blue has tapped one card so far, so others remain.
    const auto open = std::ranges::find_if(match().cardsOf(Side::Blue),
                                           [](const Ref<Card>& card) { return !answered(*card); });
    ASSERT_NE(open, match().cardsOf(Side::Blue).end());
    const Ref<Card> late = *open;
    rig.tap(late->object());
    EXPECT_FALSE(answered(*late));
    EXPECT_EQ(points(), std::pair(1, 1));
}

TEST_F(FindMatch, TheComputerAnswersOnItsBeatWhileBluesCardsIgnoreTaps) {
    rig.enter(kGame, Mode::Hard);
    awaitAnswers();
    EXPECT_EQ(match().BotMode, GameManager_FindMatch::Hard);
    // Always right from here on: it takes the right cards in the order they were made, and then
    // finds nothing more to turn.
    match().BotMode = GameManager_FindMatch::Mode{100};
    const std::vector<Ref<Card>> blue = match().cardsOf(Side::Blue);
    rig.tap(blue.front()->object());
    EXPECT_TRUE(blue.front()->answerable());

    // Counted before the computer moves; the same number is later expected both as cards turned
    // and as blue's points.
    const int right = static_cast<int>(std::ranges::count_if(blue, [](const Ref<Card>& card) {
        return card->cardType.Cardtype == match().Selctioncard->SeletionType.Cardtype;
    }));
    // Brackets the first beat: with a decision time of 1.25 seconds, the checks fall at about 1.15
    // and 1.35 seconds.
    rig.wait(match().botDecisionTime - 0.1);
    EXPECT_EQ(answered(Side::Blue), 0);
    rig.wait(0.2);
    EXPECT_EQ(answered(Side::Blue), 1);
    // `cardOf` gives the first right card whether or not it is answered, so this shows that the
    // computer began with that one.
    EXPECT_FALSE(cardOf(Side::Blue, true)->answerable());
    awaitRoundEnd();
    EXPECT_EQ(answered(Side::Blue), right);
    EXPECT_EQ(match().Player2Points, right);
    EXPECT_FALSE(BotMode_Findmatch::instance);
}

TEST_F(FindMatch, TheSideWithMorePointsWinsAndEqualPointsAreADraw) {
    for (const auto& [scorer, result] :
         {std::pair{std::optional<Side>{}, "draw"}, {Side::Red, "red"}, {Side::Blue, "blue"}}) {
        // Read anew on each pass, since the count carries over from one match to the next and each
        // match should add exactly one.
        const int adsBefore = rig.ads();
        rig.enter(kGame, Mode::Two);
        awaitAnswers();
        // One right tap in the first round decides the match, 1 to 0, as nobody taps after it.
        // Without a scorer it ends 0 to 0, the draw.
        if (scorer) rig.tap(cardOf(*scorer, true)->object());
        ASSERT_TRUE(rig.waitUntil([&] { return !rig.results().empty(); }, 200));
        EXPECT_EQ(rig.results(), std::vector<std::string>{result});
        ASSERT_TRUE(rig.waitUntil([&] { return rig.atHub(); }, 2.1));
        EXPECT_EQ(screen().orientation, Orientation::Portrait);
        EXPECT_EQ(rig.ads(), adsBefore + 1);
        rig.settle();
    }
}

// Two people sit at the ends of the turned screen; one, against the computer, holds it as it is
// turned and reads everything from its bottom edge: prompts, scores and the result.
TEST_F(FindMatch, AgainstTheComputerEveryTextStandsUprightOnTheTurnedScreen) {
    rig.enter(kGame, Mode::Easy);
    std::set<std::string> turned;
    std::set<std::string> seen;
    ASSERT_TRUE(rig.waitUntil(
        [&] {
            // Gathered on every poll, since prompts come and go. The result is looked at last, so
            // the texts on screen with it are collected too.
            turned.merge(rig.textsNotUprightTo(0));
            for (const std::string& text : rig.texts()) seen.insert(text);
            return !rig.results().empty();
        },
        200));
    EXPECT_EQ(turned, std::set<std::string>{});
    // Guards against an empty pass: had the prompts never appeared, `turned` would be empty as
    // well.
    EXPECT_TRUE(seen.contains("Remember them") && seen.contains("Tap the matches"));
}

TEST_F(FindMatch, LeavingAtAnyMomentLeavesThePortraitHubAndNoLevel) {
    for (const double moment : {0.5, 12.0}) {
        rig.enter(kGame, Mode::Easy);
        rig.wait(moment);
        rig.tapButton("Exit");
        EXPECT_TRUE(rig.atHub());
        EXPECT_EQ(screen().orientation, Orientation::Portrait);
        EXPECT_FALSE(BotMode_Findmatch::instance);
        rig.settle();
    }
    // One for each of the two exits above.
    EXPECT_EQ(rig.ads(), 2);
    rig.enter(kGame, Mode::Two);
    EXPECT_EQ(screen().orientation, Orientation::Landscape);
    rig.wait(3.6);
    // Two matches against the computer were left before this one, so a level that outlived them
    // would show here as a computer playing blue.
    EXPECT_FALSE(match().computerPlays());
}

} // namespace
} // namespace vantorel::findmatch
