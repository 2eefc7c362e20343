/*
 * Plays matches on the ice through a Rig, which supplies the clock, touches and screen queries,
 * and checks what tiles, players, scores and menus do. The tests mostly put players straight onto
 * tiles, then let time run until a condition holds or a limit passes. Match state is reached
 * through statics such as BrokenTile_TileGenerator::instance, so a match has to be entered before
 * the helpers are used. Tests that play several matches leave one before they begin the next.
 */
#include <gtest/gtest.h>

#include "games/brokentiles/computer.h"
#include "games/brokentiles/fish.h"
#include "games/brokentiles/game.h"
#include "games/brokentiles/menus.h"
#include "games/brokentiles/players.h"
#include "games/brokentiles/spare/ui_manager.h"
#include "games/brokentiles/tile.h"
#include "tools/rig/rig.h"

namespace vantorel::BrokenTile {
namespace {

// GoogleTest builds a new fixture, and with it a new Rig, for each test. match(), red(), blue()
// and tile() dereference the running match without a check, so call them only after one has been
// entered, and do not carry their references over into the next match.
class BrokenTiles : public testing::Test {
protected:
    /// Into a match, with both players landed and free to move.
    void begin(Mode mode) {
        rig.enter(kGame, mode);
        // A failed ASSERT in a helper ends the helper, not the calling test: the test counts as
        // failed, but its next line still runs.
        ASSERT_TRUE(rig.waitUntil([] { return red().canStart && blue().canStart; }, 10));
    }
    static BrokenTile_TileGenerator& match() { return *BrokenTile_TileGenerator::instance; }
    static BrokenTile_Player& red() { return *match().player1; }
    static BrokenTile_Player& blue() { return *match().player2; }
    static BrokenTile_Tile& tile(int x, int y) { return *match().GetTile(x, y); }
    /// Puts a player down on a tile at once.
    void put(BrokenTile_Player& player, int x, int y) {
        player.rb->placeAtRest(tile(x, y).object().position());
        // currentTile follows from the physics and not from the move itself, so give it up to half
        // a second.
        ASSERT_TRUE(rig.waitUntil([&] { return player.currentTile == &tile(x, y); }, 0.5));
    }
    /// Seconds until `condition` holds.
    double timeUntil(const std::function<bool()>& condition, double limit = 10) {
        // Counted from this call, so calls in a row give the gaps between events: 1.8, 1.8 and 0.5
        // s in the first test add up to 4.1 s.
        const double from = clock().time();
        EXPECT_TRUE(rig.waitUntil(condition, limit));
        return clock().time() - from;
    }

    Rig rig{kGame};
};

TEST_F(BrokenTiles, AFreshTileSplitsShakesAndDropsWhoeverStandsOnIt) {
    begin(Mode::Two);
    put(red(), 2, 4);
    // Blue has to outlast red. It steps on later, and in a match for two its step raises the
    // tile's threshold from 4 to 4.2, so red's tile goes first.
    put(blue(), 3, 7);
    BrokenTile_Tile& ice = tile(2, 4);
    EXPECT_TRUE(ice.timerRunning);
    EXPECT_EQ(ice.thisSprite->picture, ice.semiBreak);
    // The tolerance of 0.06 s is less than one tick of 0.1 s, so a stage that comes a tick early
    // or late fails.
    EXPECT_NEAR(timeUntil([&] { return ice.thisSprite->picture == ice.tileBreak; }), 1.8, 0.06);
    EXPECT_NEAR(timeUntil([&] { return ice.hasShaken; }), 1.8, 0.06) << "shakes at 3.6 s";
    EXPECT_NEAR(timeUntil([] { return BrokenTile_TileGenerator::roundComplete; }), 0.5, 0.06)
        << "breaks at 4.1 s";
    EXPECT_EQ(ice.thisSprite->colour.a, 0);
    EXPECT_TRUE(red().isPlayerDead);
    // The point is added once the loser has finished sinking, so the score trails roundComplete
    // and needs a wait of its own.
    ASSERT_TRUE(rig.waitUntil([] { return blue().score == 1; }, 3));
    EXPECT_EQ(red().score, 0);
    EXPECT_EQ(match().blueScoreTxt->text, "1");
    EXPECT_TRUE(match().counter->active()) << "the next round counts down";
    std::vector<float> facing;
    for (const Sprite* number : match().counter->findBelow<Sprite>())
        facing.push_back(std::round(std::abs(number->object().angle())));
    EXPECT_EQ(facing, (std::vector<float>{0, 180})) << "one number facing each person";
    ASSERT_TRUE(rig.waitUntil([] { return !BrokenTile_TileGenerator::roundComplete; }, 5));
    rig.wait(0.1);
    EXPECT_EQ(ice.thisSprite->colour.a, 1) << "every round starts on whole ice";
    EXPECT_TRUE(tile(4, 1).timerRunning) << "red came down on its tile, which cracks at once";
    EXPECT_TRUE(tile(1, 8).timerRunning);
}

TEST_F(BrokenTiles, SteppingBackOnBringsATileNearerToBreaking) {
    begin(Mode::Two);
    struct Case {
        int entries;
        float before;
        float after;
    };
    int column = 0;
    // A second entry lifts 1.2 to 1.8 and 2.5 to 3.5, while 3.7 is past both marks and stays. A
    // third lifts 2.0 to 3.5, and a fourth changes nothing.
    for (const Case& c : {Case{2, 1.2f, 1.8f}, Case{2, 2.5f, 3.5f}, Case{2, 3.7f, 3.7f},
                          Case{3, 2.0f, 3.5f}, Case{4, 0.5f, 0.5f}}) {
        // Each case gets a column that no earlier case has stepped on, so no old wear gets into
        // its numbers.
        BrokenTile_Tile& ice = tile(column++, 5);
        // One short, because the step that put() makes is counted too.
        ice.playerOnTileCount = c.entries - 1;
        ice.timeOnTile = c.before;
        put(red(), ice.xPos, 5);
        // The timer's first tick has come and gone.
        EXPECT_NEAR(ice.timeOnTile, c.after + 0.1f, 1e-4)
            << c.entries << " entries at " << c.before;
        EXPECT_TRUE(ice.timerRunning);
        put(red(), ice.xPos, 3);
        EXPECT_EQ(ice.timerRunning, ice.hasShaken)
            << "stepping off before the shake stops the timer, " << c.before;
        // A jump lands on exactly 3.5, the lower end of the shaking range, so the first tick
        // already shakes the tile; 3.7 lies inside the range as well.
        EXPECT_EQ(ice.hasShaken, c.after >= 3.5f);
    }
}

TEST_F(BrokenTiles, AShakenTileBreaksEvenWithNobodyOnIt) {
    begin(Mode::Two);
    put(red(), 3, 3);
    BrokenTile_Tile& ice = tile(3, 3);
    ASSERT_TRUE(rig.waitUntil([&] { return ice.hasShaken; }, 5));
    put(red(), 4, 3);
    // Blue has been wearing down the tile it landed on since the round began. Moving it to another
    // keeps a second break from ending the round.
    put(blue(), 2, 8);
    ASSERT_TRUE(rig.waitUntil([&] { return ice.thisSprite->colour.a == 0; }, 1));
    EXPECT_FALSE(BrokenTile_TileGenerator::roundComplete) << "nobody fell";
    put(red(), 3, 3);
    // The step restarts the timer on a tile already past its threshold. Its first tick breaks the
    // tile again, this time with someone on it, so two frames are enough.
    rig.step(2);
    EXPECT_TRUE(BrokenTile_TileGenerator::roundComplete) << "the hole takes the next one on it";
}

TEST_F(BrokenTiles, OnASharedTileTheLaterEntrantFallsAndNobodyIsSafeOnIt) {
    begin(Mode::Two);
    put(red(), 2, 5);
    put(blue(), 2, 5);
    BrokenTile_Tile& ice = tile(2, 5);
    // The second entry restarted the timer in blue's name. When blue leaves, the timer passes to
    // red and runs on without a restart.
    EXPECT_EQ(ice.timerOwner(), match().player2);
    put(blue(), 4, 8);
    EXPECT_TRUE(ice.playerOnTile) << "red is still on it";
    EXPECT_EQ(ice.timerOwner(), match().player1);
    ASSERT_TRUE(rig.waitUntil([] { return BrokenTile_TileGenerator::roundComplete; }, 5));
    EXPECT_TRUE(red().isPlayerDead);
    EXPECT_FALSE(blue().isPlayerDead);
}

TEST_F(BrokenTiles, BluesStepsBuyTimeOnlyInAMatchForTwo) {
    for (const Mode mode : {Mode::Two, Mode::Easy}) {
        begin(mode);
        const float before = tile(3, 5).timeThreshold;
        // The computer could steer blue off the tile, so it is switched off and blue stays where
        // the test puts it.
        blue().object().get<BrokenTile_AIPlayer>().setEnabled(false);
        put(blue(), 3, 5);
        // Red steps on the same tile to show that its entry adds nothing: the gain stays at 0.2 in
        // a match for two and at 0 against the computer.
        put(red(), 3, 5);
        EXPECT_FLOAT_EQ(tile(3, 5).timeThreshold, before + (mode == Mode::Two ? 0.2f : 0))
            << nameOf(mode);
        rig.tapButton("Exit");
        rig.settle();
    }
}

TEST_F(BrokenTiles, TheBorderLosesTheRoundOnceHoweverManyTouchIt) {
    begin(Mode::Two);
    // One more point makes three and ends the match, for a sum of 2 + 2 + 1 = 5. Paying out for
    // both touches would make it 6.
    red().score = blue().score = 2;
    const Vec2 corner = tile(0, 0).object().position() - Vec2{1.2f, 1.2f};
    red().rb->placeAtRest(corner);
    blue().rb->placeAtRest(corner + Vec2{0, 0.05f});
    ASSERT_TRUE(rig.waitUntil([] { return BrokenTile_TileGenerator::roundComplete; }, 1));
    ASSERT_TRUE(rig.waitUntil([] { return red().score + blue().score == 5; }, 4));
    // Gives a late second point or result time to turn up before they are counted.
    rig.wait(0.5);
    EXPECT_EQ(red().score + blue().score, 5);
    EXPECT_EQ(rig.results().size(), 1u);
    ASSERT_TRUE(rig.waitUntil([&] { return rig.atHub(); }, 3));
    rig.wait(1);
    EXPECT_EQ(rig.ads(), 1);
}

TEST_F(BrokenTiles, APlayerWaitsToLandAndStopsWhenTheStickIsLetGo) {
    // begin() would wait until both players may move, and this test is about the time before that.
    rig.enter(kGame, Mode::Two);
    ASSERT_TRUE(rig.waitUntil([] { return red().object().active(); }, 6));
    const Vec2 stick = screenPoint(red().fixedJoystick->object());
    const Vec2 start = red().object().position();
    rig.touch(0, stick + Vec2{0, 80});
    rig.wait(1);
    EXPECT_EQ(red().object().position(), start) << "still landing";
    // A second of held stick moves nothing, yet 1.3 s does. The landing ends in between, and a
    // stick held since before then takes effect without a new touch.
    rig.wait(0.3);
    EXPECT_GT(red().object().position().y, start.y + 0.3f);
    EXPECT_EQ(red().animator->stateName(), "Walk");
    rig.lift(0);
    rig.wait(0.1);
    EXPECT_EQ(red().rb->velocity, Vec2{});
    EXPECT_EQ(red().animator->stateName(), "Idle");
}

TEST_F(BrokenTiles, HardStepsToTheFreshestNeighbourNearestRedAndMediumAvoidsTheEdge) {
    begin(Mode::Hard);
    auto& walker = blue().object().get<BrokenTile_AIPlayer>();
    // The choosing methods are called by hand below, so the walker must not act on its own.
    walker.setEnabled(false);
    // With one second on every tile, the few lowered below stand out as the freshest.
    for (const auto& column : BrokenTile_TileGenerator::tilesArray) {
        for (const auto& ice : column) ice->timeOnTile = 1;
    }
    // Set by hand, since no frame runs in this test to update it from blue's position.
    blue().currentTile = tile(0, 4);
    red().rb->placeAtRest(tile(3, 0).object().position());
    tile(0, 5).timeOnTile = tile(1, 5).timeOnTile = tile(1, 3).timeOnTile = 0.5f;
    tile(0, 3).timeOnTile = 0.5f;
    // Four neighbours tie at 0.5. Counted in tile steps from red at (3, 0), (1, 3) is 5 away, (0,
    // 3) is 6, (1, 5) is 7 and (0, 5) is 8.
    EXPECT_EQ(walker.GetBestTile(), &tile(1, 3)) << "of equals, the nearest to red";
    tile(1, 3).timeOnTile = 0;
    EXPECT_TRUE(walker.IsTileSafe(tile(1, 3)));
    EXPECT_FALSE(walker.IsTileSafe(tile(0, 3)));
    // Lower than a tile can reach in play, so (0, 3) is clearly the freshest and passing it over
    // cannot come from a tie.
    tile(0, 3).timeOnTile = -1;
    BrokenTile_Tile* pick = walker.GetAdaptiveTileSelection();
    EXPECT_NE(pick, &tile(0, 3)) << "the best lies on the edge, so the pick is random";
    blue().currentTile = tile(5, 9);
    EXPECT_EQ(walker.GetAdjacentTiles(5, 9)[0], &tile(4, 8));
    // A neighbour off the board keeps its slot as null, so callers have to check each entry.
    EXPECT_EQ(walker.GetAdjacentTiles(5, 9)[7], nullptr);
}

TEST_F(BrokenTiles, TheSliderChoosesTheLevelAndAModeButtonWorksOnce) {
    rig.open(kGame);
    for (const auto& [value, level] : {std::pair{0.0f, "Easy"}, {1.0f, "Medium"}, {2.0f, "Hard"}}) {
        rig.chooseMode(Mode::Normal, [v = value] { scene().find<Slider>()->setValue(v); });
        EXPECT_EQ(BrokenTile_MainMenu::DifficultyLevel, level);
        EXPECT_TRUE(match().vsComputer);
        EXPECT_EQ(rig.reachable("Play"), nullptr);
        EXPECT_EQ(rig.reachable("Two players"), nullptr);
        rig.wait(0.5);
        // One border has four pieces; a higher count would mean that a second board was built.
        EXPECT_EQ(scene().findAll<BrokenTile_OuterColliders>().size(), 4u);
        rig.tapButton("Exit");
        rig.settle();
        rig.open(kGame);
    }
}

TEST_F(BrokenTiles, LeavingMidRoundLeavesNothingForTheNextMatch) {
    begin(Mode::Two);
    put(red(), 2, 2);
    // A fresh tile breaks under red at 4.1 s, so the match is left in the pause after a lost
    // round.
    rig.wait(4.2);
    ASSERT_TRUE(BrokenTile_TileGenerator::roundComplete);
    rig.tapButton("Exit");
    rig.settle();
    // These are statics and outlive the scene, so whatever stayed in them would meet the next
    // match.
    EXPECT_TRUE(BrokenTile_TileGenerator::tilesArray.empty());
    EXPECT_FALSE(BrokenTile_Player::instance);
    EXPECT_EQ(clock().scale, 1);
    begin(Mode::Easy);
    EXPECT_FALSE(BrokenTile_TileGenerator::roundComplete);
    EXPECT_EQ(red().score + blue().score, 0);
}

// Against the computer one person plays, from the bottom: the computer's score and the result read
// the right way up from there, on one card. With two people each reads their own.
TEST_F(BrokenTiles, AgainstTheComputerItsScoreAndTheResultFaceThePerson) {
    for (const Mode mode : {Mode::Two, Mode::Easy}) {
        begin(mode);
        const bool two = mode == Mode::Two;
        EXPECT_EQ(std::abs(std::round(match().blueScoreTxt->object().parent()->angle())),
                  two ? 180 : 0);
        EXPECT_EQ(blue().fixedJoystick->object().active(), two);
        // With two points already, blue's touch of the border gives red the third and brings up
        // the result.
        red().score = 2;
        blue().rb->placeAtRest(tile(0, 0).object().position() - Vec2{1.2f, 1.2f});
        ASSERT_TRUE(rig.waitUntil([] { return red().score == 3; }, 4));
        ASSERT_TRUE(rig.waitUntil([&] { return !rig.results().empty(); }, 2));
        rig.wait(0.5);
        const std::vector<std::string> texts = rig.texts();
        EXPECT_EQ(std::ranges::count(texts, "RED WIN"), two ? 2 : 1) << nameOf(mode);
        ASSERT_TRUE(rig.waitUntil([&] { return rig.atHub(); }, 4));
    }
}

TEST_F(BrokenTiles, NoMoreThanThreeFishAndNoneLivesPastTenSeconds) {
    begin(Mode::Two);
    auto& fish = *match().fishMovementManager;
    double oldest = 0;
    std::map<const Object*, double> born;
    // At 60 frames a second this is 25 s, unless a round ends sooner.
    for (int frame = 0; frame < 60 * 25; ++frame) {
        rig.step();
        EXPECT_LE(fish.activeFish.size(), 3u);
        for (const Ref<Object>& one : fish.activeFish) {
            if (!one) continue;
            // try_emplace keeps the time of the first sighting, so a fish's age counts from there.
            born.try_emplace(one.get(), clock().time());
            oldest = std::max(oldest, clock().time() - born[one.get()]);
        }
        // Red moves on one column a second and starts over after six, so frame 150 has it on
        // column 2. No single stay is long enough to break a fresh tile.
        red().rb->placeAtRest(tile(frame / 60 % 6, 2).object().position());
        if (BrokenTile_TileGenerator::roundComplete) break;
    }
    // The extra 0.05 s is three frames of leeway.
    EXPECT_LE(oldest, 10.05);
    EXPECT_GE(born.size(), 3u);
}

TEST(BrokenTilesScreens, TheSwitcherShowsScreensByKindAndIgnoresUnknownKinds) {
    Rig rig{kGame};
    auto& screens = scene().add<UIManager>();
    Object& menu = scene().create({.name = "Menu"});
    Object& result = scene().create({.name = "Result", .active = false});
    screens.uiScreens = {{"Menu", UIScreens_ENM::MainMenuScreen, menu},
                         {"Result", UIScreens_ENM::resultScreen, result}};
    // No entry has the shop kind, so the call must leave the menu open instead of hiding
    // everything.
    screens.ShowNextScreenAndHideAllOtherScreen(UIScreens_ENM::shopScreen, true);
    EXPECT_TRUE(menu.activeSelf());
    screens.ShowNextScreenAndHideAllOtherScreen(UIScreens_ENM::resultScreen, false);
    EXPECT_FALSE(menu.activeSelf());
    EXPECT_TRUE(result.activeSelf());
    screens.ShowNextScreenAndHideCurrentScreen(UIScreens_ENM::MainMenuScreen,
                                               UIScreens_ENM::resultScreen);
    EXPECT_TRUE(menu.activeSelf());
    EXPECT_FALSE(result.activeSelf());
}

} // namespace
} // namespace vantorel::BrokenTile
