#pragma once

#include <list>

#include "games/checkers/board.h"

// The rules. Each board carries its own set, which reads that board alone.
namespace vantorel::checkers {

/// Judges one move.
class PawnMoveValidator : public Component {
public:
    /// A man steps one tile diagonally forward; a king slides any way along a free diagonal.
    bool IsValidMove(const IPawnProperties& pawn, const TileProperties& targetTile);
    /// A man jumps a neighbour, backwards too. A king may come from afar, but like a man lands
    /// directly behind the piece that it takes.
    bool IsCapturingMove(const IPawnProperties& pawn, const TileProperties& targetTile);
    /// Right after a capture has been accepted: the piece that it would take.
    IPawnProperties& GetPawnToCapture() const { return *pawnToCapture; }

    void onCreate() override { tileGetter = object().get<TileGetter>(); }

private:
    /// Notes the move, and returns how many diagonal steps long it is: 0 if it is not diagonal.
    int measure(const IPawnProperties& pawn, const TileProperties& targetTile);
    /// One step of the noted move.
    TileIndex step() const;
    /// Whether the tiles between the piece and `end` are empty.
    bool isClearUpTo(TileIndex end) const;

    Ref<TileGetter> tileGetter;
    TileIndex currentTileIndex;
    TileIndex targetTileIndex;
    TileIndex positionDifferenceInIndex;
    Ref<IPawnProperties> pawnToCapture;
};

/// Finds the moves that a piece or a side has.
class MoveChecker : public Component {
public:
    using Targets = std::list<TileIndex>;

    Targets GetPawnNoncapturingMoves(IPawnProperties& pawn);
    Targets GetPawnCapturingMoves(IPawnProperties& pawn);
    bool PawnHasCapturingMove(IPawnProperties& pawn);
    bool PawnHasAnyMove(IPawnProperties& pawn);
    /// Whether that side must capture now. Only the computer ever must.
    bool PawnsHaveCapturingMove(PawnColor pawnsColor);
    bool IsIndexValid(TileIndex tileIndex) const;

    /// The pieces that a side has left.
    std::vector<IPawnProperties*> pawnsOf(PawnColor color) const;

    void onCreate() override;

private:
    using Test = bool (MoveChecker::*)(TileIndex);

    // These are about `pawnToCheck`.
    bool PawnHasNoncapturingMove();
    bool IsMoveValid(TileIndex tileIndex);
    bool isCapture(TileIndex tileIndex);
    Targets targetsAlong(TileIndex direction, Test test);
    Targets targetsOf(IPawnProperties& pawn, Test test);

    /// Red's and blue's, those that have been taken among them.
    std::list<Ref<IPawnProperties>> whitePawns;
    std::list<Ref<IPawnProperties>> blackPawns;
    int boardSize = 0;
    Ref<PawnMoveValidator> pawnMoveValidator;
    Ref<TileGetter> tileGetter;
    Ref<IPawnProperties> pawnToCheck;
};

/// Crowns a man that has reached the far row.
class PromotionChecker : public Component {
public:
    void CheckPromotion(IPawnProperties& pawn) const;
    int GetPromotionRow(const IPawnProperties& pawnProperties) const {
        return pawnProperties.PawnColor == PawnColor::Blue ? 0 : boardSize - 1;
    }

    void onCreate() override { boardSize = sizeOfBoard(object()); }

private:
    int boardSize = 0;
};

/// The base of a component that plays by the rules of the board that it is on.
class RulesUser : public Component {
public:
    void onCreate() override;

protected:
    Ref<TileGetter> tileGetter;
    Ref<PawnMoveValidator> pawnMoveValidator;
    Ref<MoveChecker> moveChecker;
    Ref<PromotionChecker> promotionChecker;
};

} // namespace vantorel::checkers
