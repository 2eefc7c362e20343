#pragma once

#include "games/checkers/rules.h"

namespace vantorel::checkers {

class CPUPlayer;
class TurnHandler;

inline const Tag kHighlightTag{"Highlight"};

struct PawnMoverOptions {
    /// The `glide` of a piece.
    float HorizontalMovementSmoothing = 0;
    float PositionDifferenceTolerance = 0;
    /// Marks a tile that the selected piece can go to. It has the `kHighlightTag`.
    Template Moves_Highlighter;
    /// What is left of a piece that is taken, for a moment. It has `Particles`.
    Template splinters;
};

/// Turns taps, a person's and the computer's alike, into moves on the board that is seen.
class PawnMover : public With<PawnMoverOptions, RulesUser> {
public:
    /// The selected piece.
    Ref<IPawnProperties> lastClickedPawn;
    bool isPawnMoving = false;
    /// The selected piece has captured and can capture again, so the turn goes on with it alone.
    bool isMoveMulticapturing = false;

    void PawnClicked(IPawnProperties& pawn);
    void TileClicked(TileProperties& tile);

    void onCreate() override;

private:
    bool canSelect(IPawnProperties& pawn) const;
    void select(IPawnProperties& pawn);
    void UnselectPawn();
    void removeMarkers() const;

    Routine move();
    Routine capture(Ref<IPawnProperties> victim);
    Routine travel();
    void take(IPawnProperties& victim) const;
    void arrive();
    void continueChain();
    void EndTurn();
    void play(const Sound& sound) const { object().get<AudioSource>().playOnce(sound); }

    /// Where the selected piece is going.
    Ref<TileProperties> lastClickedTile;
    Ref<TurnHandler> turnHandler;
    Ref<CPUPlayer> cpuPlayer;
};

} // namespace vantorel::checkers
