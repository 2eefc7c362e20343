/*
 * Decides which moves exist on one board. The validator first measures a move and notes its ends
 * and difference, and its other helpers work from that note. The checker sets pawnToCheck and runs
 * such a test along both diagonals to list a piece's targets. Both therefore keep state between
 * calls: results that depend on the last piece or move must be used before the next question.
 * Promotion is checked separately, once a piece stands on its new tile.
 */
#include "games/checkers/rules.h"

#include "games/checkers/containers.h"
#include "games/checkers/menus.h"

namespace vantorel::checkers {
namespace {

// Each is followed in both senses, which covers all four directions.
constexpr std::array<TileIndex, 2> kDiagonals{{{1, 1}, {-1, 1}}};
/// The steps of a man's capture, and the fewest of a king's.
constexpr int kJump = 2;

// Red moves towards higher rows, blue towards row 0.
constexpr int forwardOf(PawnColor color) { return color == PawnColor::Red ? 1 : -1; }

} // namespace

bool PawnMoveValidator::IsValidMove(const IPawnProperties& pawn, const TileProperties& targetTile) {
    // Must come first, because it fills in the fields used below. It also refuses the piece's own
    // tile.
    if (measure(pawn, targetTile) == 0) return false;
    // For a man the row is enough: the move is known to be diagonal, so one row forward means one
    // column as well.
    const bool reaches = pawn.IsKing ? isClearUpTo(targetTileIndex)
                                     : positionDifferenceInIndex.Row == forwardOf(pawn.PawnColor);
    return reaches && !targetTile.IsOccupied();
}

bool PawnMoveValidator::IsCapturingMove(const IPawnProperties& pawn,
                                        const TileProperties& targetTile) {
    const int steps = measure(pawn, targetTile);
    const bool reaches = pawn.IsKing ? steps >= kJump : steps == kJump;
    if (!reaches || targetTile.IsOccupied()) return false;
    // The tile just before the landing tile. A king going from (0, 0) to (4, 4) must find its
    // victim on (3, 3), with (1, 1) and (2, 2) empty.
    const TileIndex jumped = targetTileIndex - step();
    IPawnProperties* victim = tileGetter->GetTile(jumped).GetPawn();
    if (!victim || victim->PawnColor == pawn.PawnColor || !isClearUpTo(jumped)) return false;
    // Written only on success, so a refused move leaves the previous victim noted.
    pawnToCapture = victim;
    return true;
}

int PawnMoveValidator::measure(const IPawnProperties& pawn, const TileProperties& targetTile) {
    currentTileIndex = pawn.GetTileIndex();
    targetTileIndex = targetTile.GetTileIndex();
    positionDifferenceInIndex = targetTileIndex - currentTileIndex;
    const int rows = std::abs(positionDifferenceInIndex.Row);
    // Three columns and three rows give 3; three columns and two rows give 0.
    return rows == std::abs(positionDifferenceInIndex.Column) ? rows : 0;
}

TileIndex PawnMoveValidator::step() const {
    // Meaningful only after measure has returned more than 0, since a difference of 0 would count
    // as -1.
    return {positionDifferenceInIndex.Column > 0 ? 1 : -1,
            positionDifferenceInIndex.Row > 0 ? 1 : -1};
}

bool PawnMoveValidator::isClearUpTo(TileIndex end) const {
    // The end must lie ahead on the noted diagonal, or the loop would miss it. The end itself is
    // not tested, and with a neighbour as the end there is nothing to test.
    for (TileIndex at = currentTileIndex + step(); at != end; at = at + step()) {
        if (tileGetter->GetTile(at).IsOccupied()) return false;
    }
    return true;
}

void MoveChecker::onCreate() {
    boardSize = sizeOfBoard(object());
    pawnMoveValidator = object().get<PawnMoveValidator>();
    tileGetter = object().get<TileGetter>();
    // The lists are filled only here, so the pieces must already be below the board, and any added
    // later would go unnoticed.
    for (IPawnProperties* pawn : object().findBelow<IPawnProperties>()) {
        (pawn->PawnColor == PawnColor::Red ? whitePawns : blackPawns).emplace_back(pawn);
    }
}

std::vector<IPawnProperties*> MoveChecker::pawnsOf(PawnColor color) const {
    std::vector<IPawnProperties*> left;
    for (const auto& pawn : color == PawnColor::Red ? whitePawns : blackPawns) {
        // Covers both ways of being taken: the visible board destroys a piece, the computer's
        // switches it off.
        if (pawn && pawn->object().active()) left.push_back(pawn.get());
    }
    return left;
}

MoveChecker::Targets MoveChecker::GetPawnNoncapturingMoves(IPawnProperties& pawn) {
    return targetsOf(pawn, &MoveChecker::IsMoveValid);
}

MoveChecker::Targets MoveChecker::GetPawnCapturingMoves(IPawnProperties& pawn) {
    return targetsOf(pawn, &MoveChecker::isCapture);
}

bool MoveChecker::PawnHasCapturingMove(IPawnProperties& pawn) {
    return !GetPawnCapturingMoves(pawn).empty();
}

bool MoveChecker::PawnHasAnyMove(IPawnProperties& pawn) {
    // PawnHasNoncapturingMove takes no argument and reads this field.
    pawnToCheck = pawn;
    return PawnHasNoncapturingMove() || PawnHasCapturingMove(pawn);
}

bool MoveChecker::PawnsHaveCapturingMove(PawnColor pawnsColor) {
    // For a person the answer is no even when a capture exists, which is what makes capturing
    // optional for them.
    return isComputer(pawnsColor) && std::ranges::any_of(pawnsOf(pawnsColor), [this](auto* pawn) {
               return PawnHasCapturingMove(*pawn);
           });
}

// A king that can move at all can move one tile, so the neighbours tell.
bool MoveChecker::PawnHasNoncapturingMove() {
    const TileIndex home = pawnToCheck->GetTileIndex();
    for (const TileIndex direction : kDiagonals) {
        for (const TileIndex neighbour : {home - direction, home + direction}) {
            if (IsIndexValid(neighbour) && IsMoveValid(neighbour)) return true;
        }
    }
    return false;
}

bool MoveChecker::IsIndexValid(TileIndex tileIndex) const {
    return std::min(tileIndex.Column, tileIndex.Row) >= 0 &&
           std::max(tileIndex.Column, tileIndex.Row) < boardSize;
}

bool MoveChecker::IsMoveValid(TileIndex tileIndex) {
    return pawnMoveValidator->IsValidMove(*pawnToCheck, tileGetter->GetTile(tileIndex));
}

bool MoveChecker::isCapture(TileIndex tileIndex) {
    return pawnMoveValidator->IsCapturingMove(*pawnToCheck, tileGetter->GetTile(tileIndex));
}

MoveChecker::Targets MoveChecker::targetsOf(IPawnProperties& pawn, Test test) {
    pawnToCheck = pawn;
    Targets targets;
    for (const TileIndex direction : kDiagonals) {
        LinkedListExtensions::AppendRange(targets, targetsAlong(direction, test));
    }
    return targets;
}

MoveChecker::Targets MoveChecker::targetsAlong(TileIndex direction, Test test) {
    // Goes back to the edge first, then tests the whole line. On a board of 8, a piece on (3, 5)
    // with direction (1, 1) starts at (0, 2) and ends at (5, 7). Its own tile is tested too, and
    // refused because the move has length 0.
    TileIndex at = pawnToCheck->GetTileIndex();
    while (IsIndexValid(at - direction)) at = at - direction;
    Targets targets;
    for (; IsIndexValid(at); at = at + direction) {
        if ((this->*test)(at)) targets.push_back(at);
    }
    return targets;
}

void PromotionChecker::CheckPromotion(IPawnProperties& pawn) const {
    // Testing IsKing first keeps a king that returns to the far row from getting a second crown.
    if (!pawn.IsKing && pawn.GetTileIndex().Row == GetPromotionRow(pawn)) pawn.PromoteToKing();
}

void RulesUser::onCreate() {
    // Everything is looked up on the component's own object, so the visible board and the
    // computer's board never share validator state.
    tileGetter = object().get<TileGetter>();
    pawnMoveValidator = object().get<PawnMoveValidator>();
    moveChecker = object().get<MoveChecker>();
    promotionChecker = object().get<PromotionChecker>();
}

} // namespace vantorel::checkers
