/*
 * Plays whole conquest matches through a simulated finger and clock and checks the rules of waves,
 * arrivals, growth, dragging, the computer side and rounds. Tests usually begin with play(), which
 * waits out the countdown and stops growth, so troop counts change only through what the test
 * does. They then set armies and ownership flags directly on the live countries, act through
 * touches or direct calls, and step the rig, because much of the outcome only shows after frames
 * have run. The order matters: armies must be set after play(), and a drag leaves its finger down
 * until the test lifts it.
 */
#include <gtest/gtest.h>

#include "games/conquest/computer.h"
#include "games/conquest/controls.h"
#include "games/conquest/game.h"
#include "games/conquest/maps.h"
#include "games/conquest/match.h"
#include "games/conquest/menus.h"
#include "games/conquest/spare/first_controls.h"
#include "tools/rig/rig.h"

namespace vantorel::conquest {
namespace {

// GoogleTest builds a new fixture for each test, so the rig and the set of counted groups start
// fresh and no match carries over from one test to the next.
class Conquest : public testing::Test {
protected:
    static GameManager& match() { return *GameManager::instance; }
    // Gives plain pointers in the order of allstate. They are good only for the current map, so
    // tests that go on to another round call this again rather than keep the list.
    static std::vector<country*> lands() {
        std::vector<country*> all;
        for (const Ref<country>& land : match().allstate) all.push_back(land.get());
        return all;
    }
    // The first country of that side in allstate order. It throws instead of returning null, so a
    // test whose side has lost everything stops here rather than at a bad reference.
    static country& owned(bool red) {
        for (country* land : lands()) {
            if (land->owned(red)) return *land;
        }
        throw std::runtime_error("no country");
    }
    // Reads the two ownership flags directly, and keeps allstate order, which the tests of the
    // computer's choice rely on. Callers that take front() or back() need at least one neutral
    // country to be left.
    static std::vector<country*> neutrals() {
        std::vector<country*> found;
        for (country* land : lands()) {
            if (!land->red && !land->blue) found.push_back(land);
        }
        return found;
    }
    /// Into the first map once the countdown is over, with growth held off.
    void play(Mode mode) {
        rig.enter(kGame, mode);
        // ASSERT_TRUE can only be used in a function returning void, and on failure it leaves
        // play() alone, not the test that called it.
        ASSERT_TRUE(rig.waitUntil(
            [] {
                return Timer_Counter::instance && Timer_Counter::instance->GameStart &&
                       GameManager::instance;
            },
            5));
        // Puts the next growth far beyond the length of any test, so that exact comparisons of
        // army hold. A test about growth sets its own armyaddtime after this.
        for (country* land : lands()) land->armyaddtime = 1e6f;
    }
    // The offset is in world units and is added before the camera's conversion. The default aims a
    // little above the anchor rather than at it.
    static Vec2 screenOf(const country& land, Vec2 offset = {0, 0.3f}) {
        return camera().toScreen(land.anchor().position() + offset);
    }
    /// A finger's way from one country over others, a few frames to each.
    void dragOver(int finger, const std::vector<country*>& way) {
        // The finger goes down on the first country and gets a frame of its own before it moves. A
        // way of one country is therefore just a press.
        rig.touch(finger, screenOf(*way.front()));
        rig.step();
        for (std::size_t leg = 0; leg + 1 < way.size(); ++leg) {
            for (int frame = 1; frame <= 4; ++frame) {
                // Fractions of 1/4, 2/4, 3/4 and 4/4, so each leg ends exactly on the next
                // country. A way over three countries takes 1 + 2 * 4 = 9 steps, and the finger is
                // still down afterwards.
                rig.touch(finger, lerp(screenOf(*way[leg]), screenOf(*way[leg + 1]),
                                       static_cast<float>(frame) / 4));
                rig.step();
            }
        }
    }
    /// The groups that leave `source` while the game runs for `seconds`: their sizes, and when.
    std::vector<std::pair<int, double>> groupsLeaving(const country& source, double seconds) {
        std::vector<std::pair<int, double>> groups;
        const double began = clock().time();
        const auto note = [&] {
            for (Object* child : source.object().children()) {
                // The insertion succeeds only for a group not met before, so a group still under
                // way from an earlier wave or an earlier frame is not counted twice. Its size is
                // the number of children at first sight.
                if (child->name == "Group" && seen_.insert(child).second)
                    groups.emplace_back(child->childCount(), clock().time() - began);
            }
        };
        // Looks once before any step, so a group that the attack call itself created is noted at
        // time 0.
        note();
        while (clock().time() - began < seconds) {
            rig.step();
            note();
        }
        return groups;
    }

    Rig rig{kGame};
    /// Groups already counted.
    std::set<const Object*> seen_;
};

TEST_F(Conquest, AWaveSendsFivesEveryFifteenHundredthsAndThenWhatSinglePrecisionLeaves) {
    play(Mode::Two);
    country& source = owned(true);
    country& target = *neutrals().front();
    // Far more than the three waves send together, 23 + 21 + 7 = 51 at most, so the target cannot
    // fall and cut a wave short.
    target.army = 200;
    struct Case {
        float troops;
        std::vector<int> groups;
        float left;
    };
    // The remainder is not simply sent as a last group: 23 ends with a group of 2 and an empty
    // source, 21 keeps its odd troop at home, and 7 sends 5 and then 1 yet ends at 0. These are
    // the exact results to preserve, even where the sum looks odd.
    for (const Case& wave :
         {Case{23, {5, 5, 5, 5, 2}, 0}, Case{21, {5, 5, 5, 5}, 1}, Case{7, {5, 1}, 0}}) {
        source.army = wave.troops;
        country::Attackingspawn(match(), source, target, source.spawnTimeOf());
        const auto groups = groupsLeaving(source, 1);
        std::vector<int> sizes;
        for (const auto& [size, at] : groups) sizes.push_back(size);
        EXPECT_EQ(sizes, wave.groups) << wave.troops;
        // Group i is due at 0.15 * i seconds, so the fifth leaves at 0.6, well within the second
        // that is watched. The tolerance of 0.03 allows for whole frames.
        for (std::size_t i = 0; i < groups.size(); ++i)
            EXPECT_NEAR(groups[i].second, 0.15 * static_cast<double>(i), 0.03) << wave.troops;
        EXPECT_EQ(source.army, wave.left) << wave.troops;
    }
}

TEST_F(Conquest, ADrainedSourceSendsNoMoreThanItHas) {
    play(Mode::Two);
    country& source = owned(true);
    country& target = *neutrals().front();
    target.army = 200;
    source.army = 3;
    // The last argument asks for a longer wave than three troops can fill, so it is the source's
    // army that has to end it.
    country::Attackingspawn(match(), source, target, 4);
    const auto groups = groupsLeaving(source, 1);
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].first, 3) << "three troops, however long the wave was meant to last";
    EXPECT_EQ(source.army, 0);
}

TEST_F(Conquest, UnitsTakeOneTroopEachAndAFallenCountryCountsOnForItsTaker) {
    play(Mode::Two);
    country& source = owned(true);
    country& target = owned(false);
    target.army = 3;
    // The group is made directly, and the arrivals are then called by hand, so no travel time or
    // collision on the way affects the count.
    source.PrepareAttack(target, source.redcountryBall, kGroupSize, true);
    std::vector<std::pair<bool, float>> seen;
    for (Army* unit : source.object().findBelow<Army>()) {
        unit->ProcessArmyArrival();
        seen.emplace_back(target.red, target.army);
    }
    ASSERT_EQ(seen.size(), 5u);
    // From 3 troops the five arrivals give 2, 1, 0, 1, 2. The owner changes at the third, when the
    // count reaches 0, and the last two add to the new owner's army.
    EXPECT_EQ(seen[1], (std::pair{false, 1.0f}));
    EXPECT_EQ(seen[2], (std::pair{true, 0.0f})) << "the third arrival takes it, at nothing";
    EXPECT_EQ(seen[4], (std::pair{true, 2.0f}));
    EXPECT_FALSE(target.blue);
    EXPECT_EQ(target.text->text, "2");
    EXPECT_EQ(match().redownedcountry, 2);
    EXPECT_EQ(match().blueownedcountry, 0);
    // The label and the country counts are right straight after the arrivals, but the picture is
    // checked only after a frame.
    rig.step();
    EXPECT_EQ(target.countryball->picture, match().redimage);
}

TEST_F(Conquest, UnitsOfTheTwoSidesThatMeetBothGo) {
    play(Mode::Two);
    country& red = owned(true);
    country& blue = owned(false);
    // With one troop at home on each side, any arrival would show as a change from 1 in the last
    // two checks.
    red.army = blue.army = 1;
    red.PrepareAttack(blue, red.redalltypeofarmy[0], 0, true);
    blue.PrepareAttack(red, blue.bluealltypeofarmy[0], 0, false);
    ASSERT_EQ(match().unitsOf(true), 1);
    ASSERT_EQ(match().unitsOf(false), 1);
    ASSERT_TRUE(rig.waitUntil([] { return match().unitsOf(true) == 0; }, 15));
    EXPECT_EQ(match().unitsOf(false), 0);
    EXPECT_EQ(red.army, 1) << "neither arrived";
    EXPECT_EQ(blue.army, 1);
}

TEST_F(Conquest, ACountryAtNothingFallsAtTheFirstStepAndTheRestOfTheWaveStops) {
    play(Mode::Two);
    country& source = owned(true);
    country& target = *neutrals().front();
    target.army = 0;
    source.army = 30;
    country::Attackingspawn(match(), source, target, source.spawnTimeOf());
    const auto groups = groupsLeaving(source, 1);
    EXPECT_TRUE(target.red);
    EXPECT_EQ(target.army, 1);
    EXPECT_EQ(groups.size(), 2u) << "the first step, and the one it had begun";
    // Two groups of five left before the wave stopped: 30 - 10 = 20.
    EXPECT_EQ(source.army, 20);
}

TEST_F(Conquest, CountriesGrowToTheirCapsAndAHomeToLessThanTakenLand) {
    play(Mode::Two);
    country& home = owned(true);
    country& taken = *neutrals().front();
    country& free = *neutrals().back();
    // Only the flag is set, so this country counts as red's but was not red's home. That is the
    // difference between the two caps checked below.
    taken.red = true;
    home.army = 38;
    taken.army = 48;
    free.army = 7;
    // Undoes the hold that play() put on growth, for these three countries only. Two seconds then
    // suffice to reach the caps from 38, 48 and 7, and the neutral country stops at 10.
    for (country* land : {&home, &taken, &free}) land->armyaddtime = 0.1f;
    rig.wait(2);
    EXPECT_EQ(home.army, kHomeHold);
    EXPECT_EQ(taken.army, kLandHold);
    EXPECT_EQ(free.army, 10);
}

TEST_F(Conquest, ADragGathersOwnCountriesAndTheReleaseSendsThemAll) {
    play(Mode::Two);
    country& home = owned(true);
    country& target = owned(false);
    target.army = 200;
    // Red's second country: the nearest neutral one, handed over.
    country* second = neutrals().front();
    for (country* land : neutrals()) {
        if (glm::distance(land->anchor().position(), home.anchor().position()) <
            glm::distance(second->anchor().position(), home.anchor().position()))
            second = land;
    }
    second->red = true;
    home.army = second->army = 10;
    dragOver(1, {&home, second, &target});
    EXPECT_EQ(match().Redlinelist.size(), 2u);
    EXPECT_EQ(match().redotherattack.size(), 2u);
    rig.lift(1);
    rig.step(2);
    EXPECT_TRUE(match().Redlinelist.empty());
    // Ten troops go as two groups of five, the second 0.15 seconds after the first, so half a
    // second empties both countries.
    rig.wait(0.5);
    EXPECT_EQ(home.army, 0);
    EXPECT_EQ(second->army, 0);

    // Let go on the country it began on, and nothing goes.
    home.army = 10;
    dragOver(1, {&home, second, &home});
    rig.lift(1);
    rig.step(2);
    EXPECT_EQ(home.army, 10);
}

TEST_F(Conquest, EachSideDragsWithItsOwnFinger) {
    play(Mode::Two);
    country& red = owned(true);
    country& blue = owned(false);
    dragOver(1, {&red});
    // A small move that stays near the same anchor, so the side has a drag under way but gathers
    // only the one country.
    rig.touch(1, screenOf(red, {0.2f, 0.3f}));
    rig.step();
    dragOver(2, {&blue});
    rig.touch(2, screenOf(blue, {0.2f, 0.3f}));
    rig.step();
    EXPECT_EQ(match().redotherattack.size(), 1u);
    EXPECT_EQ(match().blueotherattack.size(), 1u);
    // Blue lets go over the sea: red's selection stays.
    rig.touch(2, {0, 0});
    rig.step();
    rig.lift(2);
    rig.step();
    EXPECT_TRUE(match().blueotherattack.empty());
    EXPECT_EQ(match().redotherattack.size(), 1u);
    rig.lift(1);
}

TEST_F(Conquest, ASidesClaimEndsWithItsTouch) {
    play(Mode::Two);
    // Open sea beside the land, where no touch claims anything.
    const Vec2 sea =
        camera().toScreen(match().countryobj->position() + Vec2{kLandHalfSize.x + 0.3f, 0});
    // Makes sure the point really is open sea. If the map's size changed and a country lay there,
    // the second touch would claim it and the test would prove nothing.
    ASSERT_EQ(colliderAt(camera().toWorld(sea)), nullptr);
    for (const bool red : {true, false}) {
        country& mine = owned(red);
        country& theirs = owned(!red);
        mine.army = theirs.army = 10;
        dragOver(1, {&mine});
        rig.lift(1);
        rig.step();
        EXPECT_EQ(match().touchOf(red), Touch::kNone) << red;

        // The same finger number again, begun over the sea: the other person's drag over this
        // side's country, let go on their own, takes nothing from this side.
        rig.touch(1, sea);
        // The frame at sea matters: the touch begins there, so when dragOver puts the same finger
        // on the country it is a move and not a new press.
        rig.step();
        dragOver(1, {&mine, &theirs});
        rig.lift(1);
        rig.step();
        rig.wait(0.5);
        EXPECT_EQ(mine.army, 10) << red;
        EXPECT_TRUE(match().sourcesOf(red).empty()) << red;
    }
}

TEST_F(Conquest, AgainstTheComputerBluesCountriesIgnoreTouches) {
    play(Mode::Hard);
    // The same drag in a match for two would select blue's country and aim it at red's.
    dragOver(1, {&owned(false), &owned(true)});
    EXPECT_EQ(match().bluetouch, Touch::kNone);
    EXPECT_TRUE(match().bluelinelist.empty());
    rig.lift(1);
}

TEST_F(Conquest, HardPicksTheLaterOfTheWeakestAndSendsFromEveryBlueCountry) {
    play(Mode::Two);
    Bot& bot = *match().countryobj->find("Bot")->find<Bot>();
    std::vector<country*> free = neutrals();
    ASSERT_GE(free.size(), 4u);
    const std::array troops{12.0f, 4.0f, 9.0f, 4.0f};
    // The weakest value, 4, stands at indexes 1 and 3, and every country after the fourth gets 30.
    // The tie must go to the later one, index 3.
    for (std::size_t i = 0; i < free.size(); ++i) free[i]->army = i < 4 ? troops[i] : 30;
    country& blue = owned(false);
    blue.army = 10;
    // A level outside the three plays as the hardest.
    bot.act(7);
    EXPECT_EQ(bot.BestcountryToattack.get(), free[3]);
    rig.step();
    EXPECT_EQ(blue.army, 5) << "its first group of five is away";
}

TEST_F(Conquest, EasyDropsSourcesThatAreNoLongerBlue) {
    play(Mode::Two);
    Bot& bot = *match().countryobj->find("Bot")->find<Bot>();
    country& red = owned(true);
    match().blueotherattack.emplace_back(red);
    // Turns every country but red's home blue, so the source just put in blue's list is the one
    // that does not belong there.
    for (country* land : lands()) land->blue = land->blue || land != &red;
    bot.act(0);
    for (const Ref<country>& source : match().blueotherattack) EXPECT_TRUE(source->blue);
}

TEST_F(Conquest, AWaveThatSentNothingHoldsNoRoundOpenAndADragHeldThroughTheNextMapLeavesNoLines) {
    play(Mode::Two);
    dragOver(1, {&owned(true)});
    rig.touch(1, screenOf(owned(true), {0.3f, 0}));
    rig.step();
    ASSERT_EQ(match().Redlinelist.size(), 1u);
    // Set by hand with no unit on the map, as if a wave were still under way. The round must end
    // for blue all the same.
    match().redactivearmy = true;
    for (country* land : lands()) land->red = false;
    ASSERT_TRUE(rig.waitUntil([] { return match().bluescore == 1; }, 1));
    // Kept only to compare addresses after the map has changed. It is not dereferenced.
    const Object* first = match().countryobj.get();
    // This relies on allstate being empty once the round is scored. If the old map's countries
    // were still listed, the wait would end at once and the next check would fail.
    ASSERT_TRUE(rig.waitUntil([] { return !match().allstate.empty(); }, 5));
    EXPECT_NE(match().countryobj.get(), first);
    EXPECT_EQ(match().redtouch, Touch::kNone);
    rig.step();
    EXPECT_TRUE(scene().findAll<Line>().size() == match().allstate.size()) << "the glints alone";
    rig.touch(1, {0, 0});
    rig.step();
    rig.lift(1);
    rig.step();
    EXPECT_TRUE(match().Redlinelist.empty());
}

TEST_F(Conquest, TheFirstToTwoRoundsWinsOnceOnThreeDifferentMapsAtMost) {
    play(Mode::Two);
    // The size of countryOrder stands for the map in play. A different size in the second round
    // shows that another entry was used, so two rounds must give two sizes.
    std::set<std::size_t> maps{match().countryOrder.size()};
    for (int round = 0; round < 2; ++round) {
        // Taking away blue's flags ends the round for red without playing it out.
        for (country* land : lands()) land->blue = false;
        ASSERT_TRUE(rig.waitUntil([&] { return match().redScore == round + 1; }, 1));
        if (round == 0) {
            ASSERT_TRUE(rig.waitUntil([] { return match().roundstarter->activeSelf(); }, 2.2));
            rig.step();
            EXPECT_TRUE(rig.shows("Round 2"));
            ASSERT_TRUE(rig.waitUntil([] { return !match().allstate.empty(); }, 5));
            maps.insert(match().countryOrder.size());
        }
    }
    EXPECT_EQ(maps.size(), 2u) << "a new map each round";
    EXPECT_TRUE(rig.waitUntil([] { return match().redwin->activeSelf(); }, 2.2));
    rig.step();
    EXPECT_EQ(rig.results(), std::vector<std::string>{"red"});
    EXPECT_TRUE(rig.waitUntil([this] { return rig.atHub(); }, 3));
    EXPECT_EQ(rig.ads(), 1);
    EXPECT_FALSE(Gamestart::instance);
}

// Against the computer the person alone reads everything: blue's score, its troops and each round.
TEST_F(Conquest, AgainstTheComputerNothingReadsUpsideDown) {
    for (const Mode mode : {Mode::Two, Mode::Easy}) {
        play(mode);
        std::set<std::string> turned = rig.textsUpsideDownTo(0);
        // Red loses the round, so blue's score and the next round's banner come up. The banner's
        // texts are added to those collected during play.
        for (country* land : lands()) land->red = false;
        ASSERT_TRUE(rig.waitUntil([] { return match().roundstarter->activeSelf(); }, 4.5));
        rig.step();
        turned.merge(rig.textsUpsideDownTo(0));
        EXPECT_EQ(turned.contains("Round 2"), mode == Mode::Two) << "the top person's own";
        EXPECT_EQ(turned.empty(), mode != Mode::Two);
        // Leaves the match so that the next mode starts from the hub with nothing left over.
        rig.tapButton("Exit");
        rig.settle();
    }
}

TEST_F(Conquest, TheFirstControlsGatherNearAnAnchorAndAnyReleaseSendsRedsGathering) {
    play(Mode::Two);
    // Both control components read the same touches, so the usual one is switched off before the
    // other is added.
    scene().find<PlayerControl>()->setEnabled(false);
    scene().create({.name = "First touches"}).add<Player1>();
    country& home = owned(true);
    country& blue = owned(false);
    country& target = *neutrals().front();
    target.army = 200;
    home.army = 10;

    // The press draws a line; the country joins once the finger moves near its anchor.
    rig.touch(1, screenOf(home));
    rig.step();
    EXPECT_EQ(match().Redlinelist.size(), 1u);
    EXPECT_TRUE(match().redotherattack.empty());
    rig.touch(1, screenOf(home, {0.1f, 0.2f}));
    rig.step();
    rig.touch(1, screenOf(home, {-0.1f, 0.2f}));
    rig.step();
    EXPECT_EQ(match().redotherattack.size(), 1u) << "once, however often the finger passes";
    // One line from the press and one from the country that joined.
    EXPECT_EQ(match().Redlinelist.size(), 2u);

    // Blue lets go over a country, and red's gathering goes there.
    rig.touch(2, screenOf(blue));
    rig.step();
    rig.touch(2, screenOf(target));
    rig.step();
    rig.lift(2);
    rig.step();
    EXPECT_EQ(match().bluetouch, Touch::kNone);
    rig.wait(0.5);
    // All ten troops went, although the finger that let go was blue's and red's was still down.
    EXPECT_EQ(home.army, 0);
    rig.lift(1);
    rig.step();
    EXPECT_EQ(match().redtouch, Touch::kNone);
    EXPECT_TRUE(match().Redlinelist.empty());
}

TEST_F(Conquest, LeavingMidDragTakesTheMenuChoiceAlong) {
    play(Mode::Easy);
    dragOver(1, {&owned(true)});
    rig.tapButton("Exit");
    EXPECT_TRUE(rig.waitUntil([this] { return rig.atHub(); }, 2));
    EXPECT_FALSE(Gamestart::instance);
    // The finger was still down when the match was left, so it is lifted here.
    rig.liftAll();
}

} // namespace
} // namespace vantorel::conquest
