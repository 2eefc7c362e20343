/*
 * Builds a board as it wakes: columns of tiles first, then the men of both sides on the dark ones.
 * No index is stored anywhere; a tile's place among its siblings is its row, and its column's
 * place is the column. Adding, removing or reordering those children would therefore renumber the
 * board.
 */
#include "games/checkers/board.h"

namespace vantorel::checkers {
namespace {

constexpr const char* kBoardSizeKey = "BoardSize";
constexpr int kLargestBoard = 26;

TileIndex indexOf(const Object& tile) {
    return {tile.parent()->siblingIndex(), tile.siblingIndex()};
}

} // namespace

// A piece stands on its parent tile, so moving it to another tile changes its index by itself.
TileIndex IPawnProperties::GetTileIndex() const { return indexOf(*object().parent()); }

TileIndex TileProperties::GetTileIndex() const { return indexOf(object()); }

IPawnProperties* TileProperties::GetPawn() const {
    for (int i = 0; i < object().childCount(); ++i) {
        const Object& child = object().childAt(i);
        if (auto* pawn = child.active() ? child.find<IPawnProperties>() : nullptr) return pawn;
    }
    return nullptr;
}

void ITilesGenerator::onCreate() {
    // Without a free row between the two sides, nobody could make the first move.
    const int smallest = 2 * object().get<IPawnsGenerator>().PawnRows + 1;
    const int stored = store().integer(kBoardSizeKey).value_or(BoardSize);
    // With three rows a side the smallest board is 2 x 3 + 1 = 7, so a stored 6 or 27 is ignored
    // and the preset size stays.
    if (stored >= smallest && stored <= kLargestBoard) BoardSize = stored;

    for (int i = 0; i < BoardSize; ++i) {
        Object& column = object().child({.name = fmt::format("TileColumn{}", i), .at = {i, 0}});
        for (int j = 0; j < BoardSize; ++j) {
            Object& tile = column.spawn(Tile, {.name = fmt::format("Tile{}", j)});
            tile.setLocalPosition(rowStep() * static_cast<float>(j));
            dress(tile, {i, j});
        }
    }
}

void IPawnsGenerator::onCreate() {
    const int size = sizeOfBoard(object());
    const TileIndex farCorner{size - 1, size - 1};
    for (int row = 0; row < PawnRows; ++row) {
        for (int column = 0; column < size; ++column) {
            const TileIndex index{column, row};
            if (!index.isDark()) continue;
            placePawn(index, PawnColor::Red);
            // Blue's men are red's turned half round the board: on size 8, (2, 0) becomes (5, 7).
            placePawn(farCorner - index, PawnColor::Blue);
        }
    }
}

void IPawnsGenerator::placePawn(TileIndex index, PawnColor color) const {
    Object& tile = object().get<TileGetter>().GetTile(index).object();
    auto& pawn = tile.spawn(Pawn, {.name = "Pawn", .z = kAboveTile.z}).get<IPawnProperties>();
    // The colour has to be set before `dress`, which picks the picture by it.
    pawn.PawnColor = color;
    dress(pawn);
}

} // namespace vantorel::checkers
