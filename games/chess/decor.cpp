/*
 * Lays out the chessboard's squares as the board is created, and gives a capture's splash a random
 * picture and a limited life.
 */
#include "games/chess/decor.h"

namespace vantorel::chess {

void TilesGenerator_Chess::onCreate() {
    for (int c = 0; c < BoardSize; ++c) {
        // Columns run from -3.5 to 3.5, which puts the object at the board's centre.
        Object& column = object().child({.name = fmt::format("TileColumn{}", c),
                                         .at = {static_cast<float>(c) - kBoardCentre, 0},
                                         .z = -kBoardCentre});
        for (int r = 0; r < BoardSize; ++r) {
            Object& tile =
                column.spawn(Tile, {.name = fmt::format("Tile{}", r), .z = static_cast<float>(r)});
            tile.get<Shape>().colour = (c + r) % 2 == 1 ? WhiteMaterial : BlackMaterial;
        }
    }
}

void randCutAnim::onStart() {
    object().get<Sprite>().picture = random().pick(Collide);
    destroy(*object().parent(), kSeconds);
}

} // namespace vantorel::chess
