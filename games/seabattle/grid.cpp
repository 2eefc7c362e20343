/*
 * Lays out the cells of one sea and translates between world positions, grid coordinates and
 * cells. Ship placement builds on this: a position becomes a run of cell centres, a footprint, and
 * a complete footprint becomes the ship's centre. Two rules share the work in run(), one for a
 * ship held near its middle and one for a ship that starts at the given cell. Highlighting uses
 * the same footprints, so the colours match where the ship would lie.
 */
#include "games/seabattle/grid.h"

#include <numeric>

#include "games/seabattle/match.h"

namespace vantorel::SeaBattle {
namespace {

constexpr float kSamePlace = 1e-5f;
constexpr Colour kFree{0, 1, 0, 1};
constexpr Colour kTaken{1, 0, 0, 1};

} // namespace

void SeaBattle_GridManager::GenerateGrid() {
    // The order of the loops fixes the index that cellAt() relies on: with a gridSizeY of 10, cell
    // (2, 3) is number 23.
    for (int x = 0; x < gridSizeX; ++x) {
        for (int y = 0; y < gridSizeY; ++y) {
            Object& made = object().spawn(match().cellTemplate,
                                          {.name = fmt::format("Cell_{}_{}", x, y),
                                           .at = object().toLocal(GetCellWorldPosition(x, y)),
                                           .scale = Vec2{cellSize}});
            auto& cell = made.get<SeaBattle_GridCell>();
            cell.X = x;
            cell.Y = y;
            gridCells.emplace_back(cell);
        }
    }
}

Vec2 SeaBattle_GridManager::GetCellWorldPosition(int x, int y) const {
    // With 10 columns the middle is 4.5, so column 0 lies 4.5 pitches to the left of the grid's
    // object.
    const Vec2 middle = Vec2{gridSizeX - 1, gridSizeY - 1} / 2.0f;
    return object().position() + (Vec2{x, y} - middle) * pitch();
}

glm::ivec2 SeaBattle_GridManager::GetCellCoordinates(Vec2 position) const {
    // Rounds to the nearest cell, and a tie goes to the even one: 2.5 gives 2 and 3.5 gives 4. The
    // result may lie outside the grid.
    const Vec2 cells = (position - GetCellWorldPosition(0, 0)) / pitch();
    return {roundToEven(cells.x), roundToEven(cells.y)};
}

SeaBattle_GridCell* SeaBattle_GridManager::cellAt(glm::ivec2 place) const {
    const bool inside = place.x >= 0 && place.x < gridSizeX && place.y >= 0 && place.y < gridSizeY;
    return inside ? gridCells.at(place.x * gridSizeY + place.y).get() : nullptr;
}

SeaBattle_GridCell* SeaBattle_GridManager::GetCellAtPosition(Vec2 position) const {
    const glm::ivec2 place = GetCellCoordinates(position);
    // Only a position at a cell's centre finds that cell; one elsewhere in the square gives null.
    const bool centred = distance(position, GetCellWorldPosition(place.x, place.y)) < kSamePlace;
    return centred ? cellAt(place) : nullptr;
}

std::vector<SeaBattle_GridCell*>
SeaBattle_GridManager::GetCellsInRowOrColumn(const SeaBattle_GridCell& cell) const {
    std::vector<SeaBattle_GridCell*> line;
    for (int x = 0; x < gridSizeX; ++x) line.push_back(cellAt({x, cell.Y}));
    for (int y = 0; y < gridSizeY; ++y) line.push_back(cellAt({cell.X, y}));
    // The cell itself was added once with its row and once with its column, and this removes both.
    // A grid of 10 by 10 leaves 18 cells.
    std::erase(line, &cell);
    return line;
}

Rect SeaBattle_GridManager::centres() const {
    return {GetCellWorldPosition(0, 0), GetCellWorldPosition(gridSizeX - 1, gridSizeY - 1)};
}

Vec2 SeaBattle_GridManager::randomCentre() const {
    // Drawn in a statement of its own, because C++ does not fix the order in which arguments are
    // evaluated.
    const int x = random().below(gridSizeX);
    return GetCellWorldPosition(x, random().below(gridSizeY));
}

Footprint SeaBattle_GridManager::run(Vec2 position, ShipOrientation orientation, int offset,
                                     int length, bool movedInside) const {
    const bool horizontal = orientation == ShipOrientation::Horizontal;
    const int limit = horizontal ? gridSizeX : gridSizeY;
    glm::ivec2 place = GetCellCoordinates(position);
    int& along = horizontal ? place.x : place.y;

    int first = along + offset;
    // On 10 cells, a ship of 3 held at 9 with offset -1 would start at 8; it is moved back to 7
    // and covers 7, 8 and 9.
    if (movedInside) first = std::min(std::max(first, 0), limit - length);
    Footprint footprint;
    // The loop variable refers into place, so each step moves place itself along the ship. Cells
    // beyond either end are dropped, which can leave the footprint short.
    for (along = std::max(first, 0); along < std::min(first + length, limit); ++along)
        footprint.push_back(GetCellWorldPosition(place.x, place.y));
    return footprint;
}

Footprint SeaBattle_GridManager::GetCellPositionsInDirection(Vec2 middlePosition, int shipSize,
                                                             ShipOrientation orientation,
                                                             float rotation) const {
    if (shipSize < 2 || shipSize > 5) return {};
    const bool upright = orientation == ShipOrientation::Vertical && rotation == 0;
    // Sizes 3, 4 and 5 reach back 1, 2 and 2 cells. A ship of 2 reaches back one cell when upright
    // and otherwise starts at its own cell.
    const int cellsBehind = shipSize == 2 && !upright ? 0 : shipSize / 2;
    // A ship of 4 is not moved inside: held at 9 on 10 cells it gets only 7, 8 and 9.
    return run(middlePosition, orientation, -cellsBehind, shipSize, shipSize != 4);
}

Footprint
SeaBattle_GridManager::GetCellPositionsInDirectionRandom(Vec2 position, int shipSize,
                                                         ShipOrientation orientation) const {
    return run(position, orientation, 0, shipSize, true);
}

std::optional<Vec2> SeaBattle_GridManager::CalculateCenterPosition(const Footprint& cellPositions,
                                                                   int shipSize) {
    // A footprint cut short by the edge has no centre, which tells the caller that the ship does
    // not fit there.
    if (cellPositions.empty() || std::ssize(cellPositions) < shipSize) return std::nullopt;
    return std::accumulate(cellPositions.begin(), cellPositions.end(), Vec2{}) /
           static_cast<float>(cellPositions.size());
}

std::optional<Vec2> SeaBattle_GridManager::GetCellPosition(Vec2 position, int shipSize,
                                                           ShipOrientation orientation,
                                                           bool fitting) const {
    return CalculateCenterPosition(
        fitting ? GetCellPositionsInDirectionRandom(position, shipSize, orientation)
                : GetCellPositionsInDirection(position, shipSize, orientation),
        shipSize);
}

SeaBattle_GridCell* SeaBattle_GridManager::HighlightCells(Vec2 shipPosition, int shipSize,
                                                          ShipOrientation orientation,
                                                          float rotation,
                                                          const SeaBattle_ShipBehaviour& ship) {
    ClearCellHighlights();
    SeaBattle_GridCell* taken = nullptr;
    for (const Vec2 centre :
         GetCellPositionsInDirection(shipPosition, shipSize, orientation, rotation)) {
        SeaBattle_GridCell* cell = GetCellAtPosition(centre);
        // run() bounds only the coordinate along the ship, so a position beside the grid yields
        // centres without a cell.
        if (!cell) continue;
        // The ship's own cells count as free, so it can be laid partly over its old place.
        const bool anothers = cell->occupied() && cell->seascript != &ship;
        cell->render->colour = anothers ? kTaken : kFree;
        // With several taken cells, the last one along the ship is returned.
        if (anothers) taken = cell;
    }
    return taken;
}

void SeaBattle_GridManager::ClearCellHighlights() {
    for (const auto& cell : gridCells)
        cell->render->colour = cell->occupied() ? cell->cellColor : cell->initialColor;
}

} // namespace vantorel::SeaBattle
