/*
 * Plays the game through the rig, with taps, drags and waits, and checks the match, the ships and
 * the cells afterwards. The fixture's helpers build on one another: beginSetup opens the laying of
 * ships, layFleet puts down a known fleet, and beginBattle saves it and waits for the battle.
 * Because that layout is fixed, later tests can name the cells that hold a ship. Tests of the
 * computer skip the waiting: they set its last cell by hand and read off its next shot.
 */
#include <gtest/gtest.h>

#include "games/seabattle/computer.h"
#include "games/seabattle/game.h"
#include "games/seabattle/match.h"
#include "tools/rig/rig.h"

namespace vantorel::SeaBattle {
namespace {

using enum ShipOrientation;
using Cell = SeaBattle_GridCell;
// Indices into a navy's list of ships, so the order must stay that of the fleet. The sizes are 5,
// 4, 3, 3 and 2 cells, 17 in all.
enum ShipName { kCarrier, kBattleship, kCruiser, kSubmarine, kPatrolBoat };

// Each test gets a fresh fixture, and with it a new rig. The lookups read the running match, so
// they are of use only after a helper has entered the game.
class Sea : public testing::Test {
protected:
    // Fails a test whose own checks all passed if the engine has recorded a fault on the way.
    void TearDown() override { EXPECT_TRUE(engine().faults().empty()); }

    static SeaBattle_ShipBehaviour& ship(int index, Side side = Side::Red) {
        return *match().navy(side).ships.at(index);
    }
    // Cells are stored column by column, ten to a column: column 4, row 3 is index 43. Keep both
    // numbers within 0 to 9, as a row of 12 in column 0 would quietly give column 1, row 2.
    static Cell& cell(int x, int y, Side side = Side::Red) {
        return *match().navy(side).grid->gridCells.at(x * 10 + y);
    }
    /// The column and row of each cell that a ship holds, as in "34 44".
    static std::string cellsOf(int index) {
        std::string text;
        for (const auto& held : ship(index).occupiedCells)
            text += fmt::format("{}{}{}", text.empty() ? "" : " ", held->X, held->Y);
        return text;
    }

    void press(const char* button) {
        rig.tapButton(button);
        rig.wait(0.5);
    }
    void beginSetup(Mode mode) {
        rig.enter(kGame, mode);
        // With two players the setup waits behind a Ready button; against the computer there is
        // none to press.
        mode == Mode::Two ? press("Ready") : rig.wait(0.5);
    }
    // Takes the ship by its middle and lets go over the middle of the cell. The wait gives it time
    // to snap into place before a test reads its cells.
    void drop(int index, int x, int y, Side side = Side::Red) {
        rig.drag(screenPoint(ship(index, side).object()), screenPoint(cell(x, y, side).object()));
        rig.wait(0.3);
    }
    /// Side by side in rows 0 to 4: columns 2-6, 2-5, 3-5, 3-5 and 4-5.
    void layFleet(Side side) {
        // The index serves as both ship and row, so no two ships can overlap.
        for (int index = 0; index < 5; ++index) drop(index, 4, index, side);
    }
    void beginBattle(Mode mode) {
        beginSetup(mode);
        layFleet(Side::Red);
        press("Save");
        if (mode == Mode::Two) {
            press("Ready");
            layFleet(Side::Blue);
            press("Save");
        }
        // Against the computer just red's fleet is laid by hand, so the battle may need a while to
        // begin.
        ASSERT_TRUE(rig.waitUntil([] { return match().startBattle; }));
    }
    // Returns once no missile is in the air. A tap that the game ignores passes too, so tests
    // check the cell or the score themselves.
    void shoot(const Cell& target) {
        rig.tap(target.object());
        ASSERT_TRUE(rig.waitUntil([] { return !match().isShooting; }));
    }
    /// The cell that the computer fires at next, with no time passing.
    static Cell& computersShot() {
        // A copy of the list, so that striking cells from it leaves the grid whole.
        auto open = match().redGrid->gridCells;
        std::erase_if(open, [](const auto& unshot) { return unshot->destroyed; });
        // No frame passes between two calls, so nothing else would end the shot before.
        match().isShooting = false;
        SeaBattle_BotBehavior::Instance->BotFindCell();
        // The list held only unshot cells, so what is left now is the one just fired at.
        std::erase_if(open, [](const auto& unshot) { return !unshot->destroyed; });
        EXPECT_EQ(open.size(), 1u);
        return *open.at(0);
    }

    Rig rig{kGame};
};

TEST_F(Sea, AHeldShipCoversTheCellsRoundItsMiddle) {
    beginSetup(Mode::Easy);
    const SeaBattle_GridManager& grid = *match().redGrid;
    // `at` is the cell under the ship's middle, `first` and `count` the stretch it should cover.
    // An even ship has no middle cell, so it leans: two cells at 4 cover 3 and 4, or 4 and 5 when
    // turned by 180. At the edge the odd ships here move inward whole, while the even ones are
    // cut: four cells at 0 would cover -2 to 1 and keep 0 and 1. Six cells are no valid size and
    // cover nothing.
    const struct {
        int size;
        ShipOrientation orientation;
        float rotation;
        int at, first, count;
    } cases[] = {
        {2, Vertical, 0, 4, 3, 2}, {2, Vertical, 180, 4, 4, 2},  {2, Horizontal, 90, 9, 8, 2},
        {3, Vertical, 0, 0, 0, 3}, {4, Horizontal, 90, 5, 3, 4}, {4, Horizontal, 90, 0, 0, 2},
        {4, Vertical, 0, 9, 7, 3}, {5, Vertical, 0, 9, 5, 5},    {6, Vertical, 0, 4, 0, 0}};
    for (const auto& c : cases) {
        // Turns an index into a place along column 6 or row 6, whichever way the ship lies.
        const auto along = [&](int i) {
            return c.orientation == Vertical ? grid.GetCellWorldPosition(6, i)
                                             : grid.GetCellWorldPosition(i, 6);
        };
        Footprint expected;
        for (int i = 0; i < c.count; ++i) expected.push_back(along(c.first + i));
        EXPECT_EQ(grid.GetCellPositionsInDirection(along(c.at), c.size, c.orientation, c.rotation),
                  expected)
            << c.size << " cells at " << c.at;
    }
}

TEST_F(Sea, ShipsAreDraggedOntoTheGridAndTurnedThere) {
    beginSetup(Mode::Easy);
    const Object& berth = *ship(kCruiser).shipParent;
    rig.tap(ship(kCruiser).object());
    EXPECT_LT(distance(ship(kCruiser).object().position(), berth.position()), 0.001f);
    EXPECT_EQ(ship(kCruiser).shipOrientation, Horizontal) << "no turning in the dock";
    EXPECT_FALSE(berth.get<Sprite>().enabled());

    drop(kCruiser, 5, 0);
    EXPECT_EQ(cellsOf(kCruiser), "40 50 60");
    EXPECT_TRUE(berth.get<Sprite>().enabled());
    const Vec2 middle = screenPoint(ship(kCruiser).object());
    // Moves a few pixels in a twentieth of a second, which must still count as a tap. The ship
    // turns about column 5 and, being at the edge, takes rows 0 to 2.
    rig.drag(middle, middle + Vec2{8, 5}, 0.05);
    rig.wait(0.3);
    EXPECT_EQ(cellsOf(kCruiser), "50 51 52") << "an unsteady tap turns it too";

    rig.drag(screenPoint(ship(kCruiser).object()), {540, -900});
    EXPECT_EQ(cellsOf(kCruiser), "90 91 92") << "it cannot leave the grid";
    // With its middle on column 0 half the ship would hang outside, so it has to be moved in to
    // columns 0 to 3.
    drop(kBattleship, 0, 5);
    EXPECT_EQ(cellsOf(kBattleship), "05 15 25 35");
}

TEST_F(Sea, AnOverlappingShipIsNotPlacedUntilItIsMoved) {
    beginSetup(Mode::Easy);
    layFleet(Side::Red);
    // Four cells round column 8 are columns 6 to 9. Column 6 belongs to the carrier, so the
    // battleship gets only the other three.
    drop(kBattleship, 8, 0);
    EXPECT_EQ(cellsOf(kBattleship), "70 80 90");
    EXPECT_EQ(cellsOf(kCarrier), "20 30 40 50 60");
    EXPECT_NE(ship(kBattleship).object().get<Sprite>().colour, kWhite);
    // The carrier leaves, but the battleship is not placed by that alone, so saving stays out of
    // reach.
    drop(kCarrier, 4, 8);
    EXPECT_FALSE(rig.reachable("Save"));
    drop(kBattleship, 0, 6);
    drop(kPatrolBoat, 4, 8);
    // The boat lies over the carrier here, and the drag starts where both could be taken.
    drop(kPatrolBoat, 4, 4);
    EXPECT_EQ(cellsOf(kPatrolBoat), "44 54") << "a finger takes the ship that it sees on top";
    EXPECT_TRUE(rig.reachable("Save"));
}

TEST_F(Sea, AShipThatSettlesTwiceAtTheEdgeStaysPut) {
    beginSetup(Mode::Easy);
    drop(kBattleship, 0, 6);
    // Settling again must start from where the ship came to rest, not from the cell it was dropped
    // on, or it would creep along the edge.
    ship(kBattleship).CheckCollision();
    rig.wait(0.3);
    EXPECT_EQ(cellsOf(kBattleship), "06 16 26 36");
}

TEST_F(Sea, AFleetIsSavedOnceAndOnlyWithEveryShipDown) {
    beginSetup(Mode::Two);
    layFleet(Side::Red);
    const Vec2 grip = screenPoint(ship(kCruiser).object());
    // The finger holds the ship without moving it, so letting go will count as a tap and turn it.
    // Saving must be refused meanwhile.
    rig.touch(0, grip);
    rig.step();
    match().SaveRed();
    // Let go and taken up again before it has settled.
    rig.lift(0);
    rig.step();
    rig.touch(0, grip);
    rig.wait(0.5);
    EXPECT_FALSE(rig.reachable("Ready") || rig.reachable("Save"));
    // A second quarter turn lays it back in its row.
    rig.lift(0);
    rig.wait(0.3);

    press("Save");
    press("Ready");
    EXPECT_FALSE(ship(kCruiser).object().active()) << "red's fleet is hidden from blue";
    layFleet(Side::Blue);
    press("Save");
    // A second save, and then a drag of a ship that is already locked, must both change nothing.
    match().SaveBlue();
    drop(kCruiser, 8, 8);
    rig.wait(4);
    EXPECT_EQ(cellsOf(kCruiser), "32 42 52");
    EXPECT_EQ(match().CurrenPlayer, Side::Red);
    EXPECT_FALSE(rig.reachable("Save"));
}

TEST_F(Sea, AHitKeepsTheTurnAndAMissPassesIt) {
    beginBattle(Mode::Two);
    shoot(cell(4, 4, Side::Red));
    EXPECT_FALSE(cell(4, 4, Side::Red).destroyed) << "one's own sea";

    // Fires without waiting, so that the next shot comes while this one is still in flight.
    rig.tap(cell(4, 4, Side::Blue).object());
    shoot(cell(9, 9, Side::Blue));
    EXPECT_FALSE(cell(9, 9, Side::Blue).destroyed) << "a missile was in the air";
    // Firing at a burning cell again must not score twice.
    shoot(cell(4, 4, Side::Blue));
    EXPECT_EQ(match().redScore, 1);

    rig.tap(cell(5, 4, Side::Blue).object());
    rig.waitUntil([] { return !match().isShooting; });
    // A miss that follows the sinking hit in the very next frame.
    rig.tap(cell(9, 9, Side::Blue).object());
    // The turn passes between 2.5 and 2.7 seconds after the miss, so both sides of that moment are
    // checked.
    rig.wait(2.5);
    EXPECT_EQ(match().CurrenPlayer, Side::Red);
    rig.wait(0.2);
    EXPECT_EQ(match().CurrenPlayer, Side::Blue);
    // Two hits make two points, and sinking the boat adds one.
    EXPECT_EQ(std::pair(match().redScore, match().blueScore), std::pair(3, 0));
}

TEST_F(Sea, SinkingTheComputersHiddenFleetWins) {
    beginBattle(Mode::Easy);
    for (const auto& enemy : match().blueShipList) {
        EXPECT_FALSE(enemy->object().get<Sprite>().enabled() || enemy->turnMark->active());
        for (const auto& held : enemy->occupiedCells) {
            // The colour of a cell must not give away the ship on it.
            EXPECT_EQ(held->render->colour, held->initialColor);
            shoot(*held);
        }
    }
    // 17 cells hit and 5 ships sunk.
    EXPECT_EQ(match().redScore, 22);
    // Tries the first cell not yet shot: once the battle is won, no more shots count.
    for (const auto& water : match().blueGrid->gridCells) {
        if (water->destroyed) continue;
        rig.tap(water->object());
        EXPECT_FALSE(water->destroyed);
        break;
    }
    rig.wait(5.8);
    EXPECT_TRUE(rig.results().empty());
    rig.wait(0.3);
    EXPECT_EQ(rig.results(), std::vector<std::string>{"red"});
    ASSERT_TRUE(rig.waitUntil([&] { return rig.atHub(); }, 2));
    EXPECT_EQ(rig.ads(), 1);
}

TEST_F(Sea, BackingOutOfTheLevelScreenLeavesAMatchForTwo) {
    rig.open(kGame);
    // Picks the computer and backs out, so that the choice must not linger in the match for two.
    for (const char* button : {"Play the computer", "Back", "Two players", "Ready"}) press(button);
    EXPECT_FALSE(match().AiMode);
    press("Exit");
    EXPECT_TRUE(rig.atHub());
    EXPECT_EQ(rig.ads(), 0);
}

TEST_F(Sea, EasyShootsEveryCellOnceAndThenHoldsFire) {
    beginBattle(Mode::Easy);
    // Each call checks that exactly one new cell was shot, so a hundred calls use up the ten by
    // ten grid without a repeat.
    for (int shot = 0; shot < 100; ++shot) computersShot();
    match().isShooting = false;
    SeaBattle_BotBehavior::Instance->BotFindCell();
    EXPECT_FALSE(match().isShooting);
}

TEST_F(Sea, NormalAimsEveryOtherShotWhileItsLineHoldsAShip) {
    beginBattle(Mode::Normal);
    auto& reference = SeaBattle_BotBehavior::Instance->NormalLastCell;
    reference = cell(9, 0);
    EXPECT_EQ(&computersShot(), &cell(2, 0));
    computersShot();
    EXPECT_EQ(reference, &cell(2, 0));
    // The unaimed shot in between may have struck column 3 by chance, and then the next target is
    // column 4.
    const Cell& leftmost = cell(cell(3, 0).destroyed ? 4 : 3, 0);
    EXPECT_EQ(&computersShot(), &leftmost);

    // Neither row 9 nor column 9 holds a ship, so there is nothing to aim at and the reference
    // stays put.
    reference = cell(9, 9);
    for (int shot = 0; shot < 20; ++shot) computersShot();
    EXPECT_EQ(reference, &cell(9, 9));
}

TEST_F(Sea, HardProbesAnOpenLineAndPeeksAtANearlySpentOne) {
    beginBattle(Mode::Hard);
    auto& reference = SeaBattle_BotBehavior::Instance->HardLastCell;
    // Leaves only the first `open` cells of a row unshot in the line of the row's last cell.
    const auto shotAlong = [&](int row, int open) -> Cell& {
        // Sets the marks directly and clears those of earlier rounds. Column 9 is spent, so only
        // the row offers the reference cell open water.
        for (const auto& any : match().redGrid->gridCells)
            any->destroyed = any->X == 9 || (any->Y == row && any->X >= open);
        reference = cell(9, row);
        return computersShot();
    };
    int misses = 0;
    for (int round = 0; round < 20; ++round) {
        // Six open cells, of which the patrol boat holds columns 4 and 5, so the probe can hit or
        // miss. Only a hit moves the reference.
        const Cell& probe = shotAlong(4, 6);
        EXPECT_EQ(probe.Y, 4);
        EXPECT_EQ(reference, probe.occupied() ? &probe : &cell(9, 4));
        misses += probe.occupied() ? 0 : 1;
        // With five open cells it no longer guesses: column 4 is the one among them with a ship.
        EXPECT_EQ(&shotAlong(4, 5), &cell(4, 4));
        const Cell& anywhere = shotAlong(8, 5);
        EXPECT_EQ(reference, &anywhere);
    }
    // Twenty probes without a miss would mean that it had peeked.
    EXPECT_GT(misses, 0);
}

} // namespace
} // namespace vantorel::SeaBattle
