/*
 * Carries a turn on the visible board from the first tap to the change of side. A tapped piece is
 * selected and its targets are marked; a tapped tile then starts a plain move or a capture, which
 * runs over several frames. These routines share lastClickedPawn and lastClickedTile, so
 * isPawnMoving keeps taps out until the piece has arrived. A capture that can go on keeps its
 * piece selected, and otherwise EndTurn clears the selection and hands over.
 */
#include "games/checkers/pawn_mover.h"

#include "games/checkers/computer.h"
#include "games/checkers/pawn.h"
#include "games/checkers/sounds.h"
#include "games/checkers/turns.h"

namespace vantorel::checkers {
namespace {

/// A piece that jumps swells by this much, as if it came nearer.
constexpr float kHopScale = 1.25f;
constexpr double kHopRiseSeconds = 0.12;
/// Added to the order of a moving piece, so that it passes over the others and their crowns.
constexpr int kInTheAir = 2;

} // namespace

void PawnMover::onCreate() {
    RulesUser::onCreate();
    turnHandler = object().get<TurnHandler>();
    cpuPlayer = object().get<CPUPlayer>();
}

void PawnMover::PawnClicked(IPawnProperties& pawn) {
    if (!Timer_Counter::instance->GameStart) return;
    if (!canSelect(pawn)) {
        logInfo("XYZ");
    } else if (lastClickedPawn == &pawn) {
        UnselectPawn();
    } else {
        select(pawn);
    }
}

bool PawnMover::canSelect(IPawnProperties& pawn) const {
    // PawnClicked asks this before it considers unselecting, so in a chain the piece can be
    // neither changed nor dropped.
    if (isPawnMoving || isMoveMulticapturing || pawn.PawnColor != turnHandler->GetTurn())
        return false;
    // A side that must capture may select only a piece that can; otherwise having some move is
    // enough.
    return moveChecker->PawnsHaveCapturingMove(pawn.PawnColor)
               ? moveChecker->PawnHasCapturingMove(pawn)
               : moveChecker->PawnHasAnyMove(pawn);
}

void PawnMover::select(IPawnProperties& pawn) {
    // Comes before the new selection, because removing markers works on lastClickedPawn and clears
    // every highlight in the scene.
    if (lastClickedPawn) UnselectPawn();
    lastClickedPawn = pawn;
    pawn.AddPawnSelection();
    play(kLiftSound);

    MoveChecker::Targets targets = moveChecker->GetPawnNoncapturingMoves(pawn);
    LinkedListExtensions::AppendRange(targets, moveChecker->GetPawnCapturingMoves(pawn));
    for (const TileIndex target : targets) {
        scene()
            .spawn(Moves_Highlighter)
            .setPosition(tileGetter->GetTile(target).object().position3() + kAboveTile);
    }
}

void PawnMover::UnselectPawn() {
    logInfo("UnselectedPaewn");
    removeMarkers();
    lastClickedPawn = nullptr;
}

void PawnMover::removeMarkers() const {
    // Needs a selected piece, so callers clear lastClickedPawn only afterwards.
    lastClickedPawn->RemovePawnSelection();
    for (Object* highlight : scene().findAllTagged(kHighlightTag)) destroy(*highlight);
}

// A plain move is accepted in the middle of a chain too: a free last step, which ends the turn.
void PawnMover::TileClicked(TileProperties& tile) {
    if (isPawnMoving || !lastClickedPawn) return;
    lastClickedTile = tile;
    if (pawnMoveValidator->IsValidMove(*lastClickedPawn, tile)) {
        start(move());
    } else if (pawnMoveValidator->IsCapturingMove(*lastClickedPawn, tile)) {
        // The victim is handed over at once, since the validator's note changes with the next
        // capture it accepts.
        start(capture(pawnMoveValidator->GetPawnToCapture()));
    }
}

Routine PawnMover::move() {
    play(kSlideSound);
    co_await travel();
    arrive();
    EndTurn();
}

Routine PawnMover::capture(Ref<IPawnProperties> victim) {
    play(kJumpSound);
    scaleTo(lastClickedPawn->object(), kHopScale, kHopRiseSeconds).pingPong(1);
    co_await travel();
    take(*victim);
    // Only then has the victim left the board.
    co_await nextFrame();
    arrive();
    // Looks from the new tile and after any crowning, so a man that has just become a king may go
    // on as one.
    moveChecker->PawnHasCapturingMove(*lastClickedPawn) ? continueChain() : EndTurn();
}

Routine PawnMover::travel() {
    if (cpuPlayer->enabled() && lastClickedPawn->PawnColor == PawnColor::Red) {
        // Reported before setParent, while the piece's index is still that of the tile it leaves.
        cpuPlayer->DoPlayerMove({lastClickedPawn->GetTileIndex(), lastClickedTile->GetTileIndex()});
    }
    Object& piece = lastClickedPawn->object();
    // From here on the piece belongs to the new tile, and the glide only brings its picture to
    // that tile's centre.
    piece.setParent(&lastClickedTile->object());
    removeMarkers();
    isPawnMoving = true;
    piece.order += kInTheAir;
    co_await glide(piece, Vec2{}, HorizontalMovementSmoothing, PositionDifferenceTolerance);
    lastClickedPawn->object().order -= kInTheAir;
}

void PawnMover::take(IPawnProperties& victim) const {
    auto& chips = scene().spawn(splinters, {.at = victim.object().position()}).get<Particles>();
    // The splinters borrow the victim's picture, so this must happen before the victim is
    // destroyed.
    chips.picture = victim.object().get<Sprite>().picture;
    destroy(chips.object(), chips.seconds);
    play(kCaptureSound);
    turnHandler->DecrementPawnCount(victim);
    destroy(victim.object());
}

void PawnMover::arrive() {
    promotionChecker->CheckPromotion(*lastClickedPawn);
    // Cleared before the chain or the next turn begins, because TileClicked ignores taps while it
    // is set.
    isPawnMoving = false;
}

void PawnMover::continueChain() {
    isMoveMulticapturing = true;
    // Puts back the marker that travel removed. The targets are not marked again.
    lastClickedPawn->AddPawnSelection();
    if (cpuPlayer->enabled() && lastClickedPawn->PawnColor == PawnColor::Blue)
        cpuPlayer->DoCPUMove();
}

void PawnMover::EndTurn() {
    // No UnselectPawn is needed here, as travel has already removed the markers.
    lastClickedPawn = nullptr;
    isMoveMulticapturing = false;
    turnHandler->NextTurn();
}

} // namespace vantorel::checkers
