/*
 * Picks the computer's next cell in red's grid and fires at it, by the level in play. Easy shoots
 * at random. Normal and hard remember a cell and search its row and column, falling back on a
 * random shot when that line offers nothing.
 */
#include "games/seabattle/computer.h"

#include "games/seabattle/match.h"

namespace vantorel::SeaBattle {
namespace {

using Level = SeaBattle_GameManager::BotDifficultyLevel;
using Cells = std::vector<SeaBattle_GridCell*>;

/// With this many cells of its line still unshot, hard does not peek.
constexpr int kOpenLine = 6;

Cells unshotInLineWith(const SeaBattle_GridCell& cell) {
    Cells line = match().redGrid->GetCellsInRowOrColumn(cell);
    std::erase_if(line, [](const auto* other) { return other->destroyed; });
    return line;
}

Cells shipCellsAmong(Cells cells) {
    std::erase_if(cells, [](const auto* cell) { return !cell->occupied(); });
    return cells;
}

} // namespace

void SeaBattle_BotBehavior::BotFindCell() {
    if (!match().gameStart) return;
    switch (match().CurrentDifficultyLevel) {
    case Level::Easy: GetRandomShootPosition(); break;
    case Level::Normal: GetNormalShootPosition(); break;
    case Level::Hard: GetHardShootPosition(); break;
    }
}

SeaBattle_GridCell* SeaBattle_BotBehavior::GetRandomShootPosition() {
    const SeaBattle_GridManager& grid = *match().redGrid;
    // Without this check the loop below would never end once every cell has been shot.
    if (std::ranges::all_of(grid.gridCells, [](const auto& cell) { return cell->destroyed; }))
        return nullptr;
    SeaBattle_GridCell* cell = nullptr;
    while (!cell || cell->destroyed) cell = grid.GetCellAtPosition(grid.randomCentre());
    cell->Shoot();
    return cell;
}

void SeaBattle_BotBehavior::GetNormalShootPosition() {
    if (!NormalLastCell) {
        NormalLastCell = GetRandomShootPosition();
        return;
    }
    const Cells ships = shipCellsAmong(unshotInLineWith(*NormalLastCell));
    const bool aims = !alternate && !ships.empty();
    // A sure hit makes the next shot random, and a random one allows a sure hit again. Random
    // shots here leave NormalLastCell where it is.
    alternate = aims;
    if (aims) {
        NormalLastCell = ships.front();
        NormalLastCell->Shoot();
    } else {
        GetRandomShootPosition();
    }
}

void SeaBattle_BotBehavior::GetHardShootPosition() {
    Cells choices = HardLastCell ? unshotInLineWith(*HardLastCell) : Cells{};
    // With six unshot cells all six may be picked; with five, only those that hold a ship.
    if (std::ssize(choices) < kOpenLine) choices = shipCellsAmong(choices);
    if (choices.empty()) {
        HardLastCell = GetRandomShootPosition();
        return;
    }
    SeaBattle_GridCell& cell = *random().pick(choices);
    cell.Shoot();
    // Only a hit moves the search to a new line.
    if (cell.occupied()) HardLastCell = cell;
}

} // namespace vantorel::SeaBattle
