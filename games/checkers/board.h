#pragma once

#include "games/checkers/tile_index.h"
#include "shell/shell.h"

// A board is an object whose only children are its columns. A column's children are its tiles, and
// a piece is a child of the tile that it stands on. The scene has two boards: the one that is seen,
// and the computer's. Each sets itself up as it is created, so its components are added in this
// order: tiles, pieces, rules.
namespace vantorel::checkers {

/// Red's men move towards the higher rows.
using PawnColor = Side;

/// From a tile to what stands on it: towards the camera, so that a piece takes a touch first.
inline constexpr Vec3 kAboveTile{0, 0, -2};

/// A man or a king, on either board.
class IPawnProperties : public Component {
public:
    checkers::PawnColor PawnColor = Side::Red;
    bool IsKing = false;

    TileIndex GetTileIndex() const;

    virtual void PromoteToKing() { IsKing = true; }
    virtual void AddPawnSelection() {}
    virtual void RemovePawnSelection() {}
};

class TileProperties : public Component {
public:
    /// Null on an empty tile. A piece that is switched off has left the board.
    IPawnProperties* GetPawn() const;
    bool IsOccupied() const { return GetPawn() != nullptr; }
    TileIndex GetTileIndex() const;
};

class TileGetter : public Component {
public:
    TileProperties& GetTile(int columnIndex, int rowIndex) const {
        return object().childAt(columnIndex).childAt(rowIndex).get<TileProperties>();
    }
    TileProperties& GetTile(TileIndex index) const { return GetTile(index.Column, index.Row); }
};

/// Settles the size of its board, and lays the tiles.
class ITilesGenerator : public Component {
public:
    /// Replaced by the stored "BoardSize", if a match can be played on that.
    int BoardSize = 8;
    Template Tile;

    void onCreate() override;

protected:
    /// From a tile to the next of its column.
    virtual Vec3 rowStep() const = 0;
    virtual void dress(Object& /*tile*/, TileIndex /*index*/) const {}
};

/// Puts both sides' men on their starting tiles.
class IPawnsGenerator : public Component {
public:
    /// Of each side.
    int PawnRows = 3;
    Template Pawn;

    void onCreate() override;

protected:
    virtual void dress(IPawnProperties& /*pawn*/) const {}

private:
    void placePawn(TileIndex index, PawnColor color) const;
};

/// The tiles that are seen, in the x-y plane. Each has a `Shape`.
class TilesGenerator : public ITilesGenerator {
public:
    Colour WhiteMaterial;
    Colour BlackMaterial;

    void onStart() override { BannerAd::ShowBannerAd(); }

private:
    Vec3 rowStep() const override { return kAxisY; }
    void dress(Object& tile, TileIndex index) const override {
        tile.get<Shape>().colour = index.isDark() ? BlackMaterial : WhiteMaterial;
    }
};

/// The pieces that are seen. Each has a `Sprite`.
class PawnsGenerator : public IPawnsGenerator {
public:
    /// The pictures of red's men and of blue's.
    std::string WhiteMaterial;
    std::string BlackMaterial;

private:
    void dress(IPawnProperties& pawn) const override {
        pawn.object().get<Sprite>().picture =
            pawn.PawnColor == PawnColor::Red ? WhiteMaterial : BlackMaterial;
    }
};

// The computer's board has nothing to draw.

class AIPawnProperties : public IPawnProperties {};

class AITilesGenerator : public ITilesGenerator {
    Vec3 rowStep() const override { return kAxisZ; }
};

class AIPawnsGenerator : public IPawnsGenerator {};

inline int sizeOfBoard(const Object& board) { return board.get<ITilesGenerator>().BoardSize; }

} // namespace vantorel::checkers
