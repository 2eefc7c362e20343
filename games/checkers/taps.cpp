/*
 * Turns a tap on a tile or on a piece into one call on the board's PawnMover, with the piece if
 * the tile holds one and with the tile if it is empty.
 */
#include "games/checkers/taps.h"

#include "games/checkers/pawn_mover.h"
#include "games/checkers/turns.h"

namespace vantorel::checkers {

void TileClickDetector::onCreate() {
    tileProperties = object().get<TileProperties>();
    pawnMover = object().findAbove<PawnMover>();
}

void TileClickDetector::ClickTile() const {
    if (IPawnProperties* pawn = tileProperties->GetPawn()) {
        pawnMover->PawnClicked(*pawn);
    } else {
        pawnMover->TileClicked(*tileProperties);
    }
}

void TileClickDetector::ChildPawnClicked() const {
    logInfo("pawnclicked");
    touched();
}

void TileClickDetector::touched() const {
    if (pawnMover->object().get<TurnHandler>().awaitsPerson()) ClickTile();
}

void PawnClickDetector::onPress(const Touch& /*touch*/) {
    const Touch& first = input().touches().front();
    // A finger that has just landed on a control belongs to that control, not to the piece behind
    // it.
    if (first.began() && isOverControl(first.position)) return;
    object().parent()->get<TileClickDetector>().ChildPawnClicked();
}

} // namespace vantorel::checkers
