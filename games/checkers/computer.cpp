/*
 * Plays blue by tapping tiles after a short pause, and forfeits when the move tree has no move
 * left.
 */
#include "games/checkers/computer.h"

#include "games/checkers/menus.h"
#include "games/checkers/taps.h"
#include "games/checkers/turns.h"

namespace vantorel::checkers {
namespace {

constexpr double kComputerPause = 0.4;

} // namespace

void CPUPlayer::DoCPUMove() {
    if (MoveTreeBuilder->HasNextMove()) {
        start(AI_waitMOve());
    } else {
        object().get<TurnHandler>().Forfeit();
    }
}

Routine CPUPlayer::AI_waitMOve() {
    co_await seconds(kComputerPause);
    ChooseAndDoMove();
}

// In a chain the piece is selected already, and the first tap does nothing.
void CPUPlayer::ChooseAndDoMove() const {
    const Move move = MoveTreeBuilder->ChooseNextCPUMove();
    // The order counts: the first tap selects the piece, the second sends it to its target.
    for (const TileIndex index : {move.From, move.To}) {
        object().get<TileGetter>().GetTile(index).object().get<TileClickDetector>().ClickTile();
    }
}

void AIManager::onCreate() {
    if (isComputer(PawnColor::Blue)) return;
    // Switched off separately, because it sits on the board that is seen and not on this object.
    CPUPlayer->setEnabled(false);
    object().setActive(false);
}

} // namespace vantorel::checkers
