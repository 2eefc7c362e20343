#include "tools/rig/player.h"

#include "games/seabattle/game.h"
#include "games/seabattle/match.h"

namespace vantorel::SeaBattle {
namespace {

/// Drops its ships anywhere until they all fit. In battle it goes only by what a person can see: it
/// shoots beside a burning cell, and otherwise at every other cell.
class SeaBattlePlayer : public Player {
public:
    using Player::Player;

    // Random fingers never finish laying a fleet, so even seeds hand them a battle instead.
    void enter(const Action& atLevel) override {
        Player::enter(atLevel);
        const Stopwatch laying;
        while (seed % 2 == 0 && !match().startBattle && !laying.passed(kLayingLimit)) {
            act();
            rig.step();
        }
    }

    void act() override {
        if (!dice.chance(kMovesASecond * clock().realDelta())) return;
        if (match().startBattle) return shoot();
        for (const char* button : {"Ready", "Save"}) {
            if (const Object* reachable = rig.reachable(button)) return rig.tap(*reachable);
        }
        if (!match().computersTurn()) layShip();
    }

private:
    static constexpr float kMovesASecond = 1.5f;
    static constexpr float kTurnsAShip = 0.5f;
    /// The share of its shots that follow the plan; the rest are hunches.
    static constexpr float kAttention = 0.7f;
    static constexpr double kLayingLimit = 120;

    void layShip() {
        const Navy own = match().navy(match().CurrenPlayer);
        const auto unplaced =
            std::ranges::find_if(own.ships, [](const auto& ship) { return !ship->isPlaced; });
        if (unplaced == own.ships.end() || !own.dock->active()) return;
        // Anywhere along its length, as its middle may lie under another ship.
        const Object& ship = (*unplaced)->object();
        const Vec2 grip = toScreen(ship)(ship.rect().at({0.5f, dice.real(0.1f, 0.9f)}));
        rig.drag(grip, screenPoint(dice.pick(own.grid->gridCells)->object()));
        if (dice.chance(kTurnsAShip)) rig.tap(ship);
        rig.wait(0.3);
    }

    void shoot() {
        if (!match().gameStart || match().isShooting || match().computersTurn()) return;
        const SeaBattle_GridManager& sea = *match().navy(opposite(match().CurrenPlayer)).grid;
        auto cells = sea.gridCells;
        std::erase_if(cells, [](const auto& cell) { return cell->destroyed; });
        dice.shuffle(cells);
        if (!dice.chance(kAttention)) return rig.tap(cells.front()->object());
        rig.tap((*std::ranges::max_element(cells, {}, [&](const auto& cell) {
                    return promise(sea, *cell);
                }))->object());
    }

    /// Most for the end of a line of fires, then for a cell beside one fire.
    static int promise(const SeaBattle_GridManager& sea, const SeaBattle_GridCell& cell) {
        const auto burns = [&](glm::ivec2 step) {
            const auto* other =
                sea.GetCellAtPosition(sea.GetCellWorldPosition(cell.X + step.x, cell.Y + step.y));
            return other && other->fireParticle->active();
        };
        int best = (cell.X + cell.Y) % 2;
        for (const glm::ivec2 way : {glm::ivec2{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            if (burns(way)) best = std::max(best, burns(way * 2) ? 3 : 2);
        }
        return best;
    }
};

const Enlisted<SeaBattlePlayer>
    kScript({.game = kGame.name, .limit = 1200, .waitsFor = "each move"});

} // namespace
} // namespace vantorel::SeaBattle
