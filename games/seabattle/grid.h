#pragma once

#include "games/seabattle/cell.h"

namespace vantorel::SeaBattle {

/// Along a row, or along a column.
enum class ShipOrientation { Horizontal, Vertical };

/// The centres of the cells that a ship covers.
using Footprint = std::vector<Vec2>;

struct GridOptions {
    int gridSizeX = 10;
    int gridSizeY = 10;
    float cellSize = 1;
    float cellGap = 0.1f;
};

/// One side's sea, centred on its object. Cell (0, 0) is at the bottom left.
class SeaBattle_GridManager : public With<GridOptions> {
public:
    /// Column by column.
    std::vector<Ref<SeaBattle_GridCell>> gridCells;

    float pitch() const { return cellSize + cellGap; }
    Vec2 GetCellWorldPosition(int x, int y) const;
    /// The nearest column and row, which may lie outside the grid.
    glm::ivec2 GetCellCoordinates(Vec2 position) const;
    /// The cell whose very centre this is, or null.
    SeaBattle_GridCell* GetCellAtPosition(Vec2 position) const;
    /// The rest of its row from the left, then the rest of its column from the bottom.
    std::vector<SeaBattle_GridCell*> GetCellsInRowOrColumn(const SeaBattle_GridCell& cell) const;
    /// From the centre of the first cell to the centre of the last.
    Rect centres() const;
    /// The centre of any cell, shot or not.
    Vec2 randomCentre() const;

    /// What a ship covers when it is held by its middle. It is moved inside the grid, except that a
    /// four-cell ship loses what lies beyond the edge.
    Footprint GetCellPositionsInDirection(Vec2 middlePosition, int shipSize,
                                          ShipOrientation orientation, float rotation = 0) const;
    /// The run of cells that starts at a position, moved back as far as it must be to fit.
    Footprint GetCellPositionsInDirectionRandom(Vec2 position, int shipSize,
                                                ShipOrientation orientation) const;
    /// None for a footprint that is short of cells.
    static std::optional<Vec2> CalculateCenterPosition(const Footprint& cellPositions,
                                                       int shipSize);
    /// The centre of the run that fits, or else of the ship held by its middle.
    std::optional<Vec2> GetCellPosition(Vec2 position, int shipSize, ShipOrientation orientation,
                                        bool fitting) const;

    /// Shows in green and red where `ship` would lie. Returns a cell there that another ship holds,
    /// or null.
    SeaBattle_GridCell* HighlightCells(Vec2 shipPosition, int shipSize, ShipOrientation orientation,
                                       float rotation, const SeaBattle_ShipBehaviour& ship);
    void ClearCellHighlights();

    void onCreate() override { GenerateGrid(); }

private:
    void GenerateGrid();
    /// Null outside the grid.
    SeaBattle_GridCell* cellAt(glm::ivec2 place) const;
    /// `length` cells in line with a position, from `offset` cells beyond it.
    Footprint run(Vec2 position, ShipOrientation orientation, int offset, int length,
                  bool movedInside) const;
};

} // namespace vantorel::SeaBattle
