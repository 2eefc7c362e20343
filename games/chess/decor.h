#pragma once

#include "games/chess/rules.h"
#include "shell/shell.h"

// The board lies in the x-z plane, a unit to a square, and is seen from above.
namespace vantorel::chess {

inline constexpr float TILE_SIZE = 1;
inline constexpr float TILE_OFFSET = 0.5f;
inline constexpr float kBoardCentre = 3.5f;
/// The layer of the plane that taps are cast against.
inline constexpr int kChessPlane = 8;

inline Vec3 placeOf(Square square) { return Vec3{square.x, 0, square.y} * TILE_SIZE; }

/// Turns an object to lie on the board, the right way up for white. The camera is turned the same.
inline void layFlat(Object& object) { object.setRotation(euler(90, 180, 0)); }

struct TileOptions {
    int BoardSize = kBoardSize;
    /// Has a `Shape`.
    Template Tile;
    Colour WhiteMaterial;
    Colour BlackMaterial;
};

/// Lays the squares round its object, column by column.
class TilesGenerator_Chess : public With<TileOptions> {
public:
    void onCreate() override;
};

/// Keeps the whole board in view.
class CameraPivotSetter_Chess : public Component {
public:
    float offsetSizeValue = 1;

    void SetPivotInCenter() { object().setPosition(Vec3{kBoardCentre, kBoardCentre, -10}); }

    void onEnable() override { onLateFrame(); }
    void onLateFrame() override { object().get<Camera>().size = offsetSizeValue + kBoardSize; }
};

/// On the child of a capture's splash: shows one of its pictures, and removes the splash after a
/// while.
class randCutAnim : public Component {
public:
    static constexpr double kSeconds = 2;

    explicit randCutAnim(std::vector<std::string> pictures) : Collide(std::move(pictures)) {}

    void onStart() override;

private:
    std::vector<std::string> Collide;
};

} // namespace vantorel::chess
