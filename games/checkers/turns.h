#pragma once

#include "games/checkers/rules.h"

namespace vantorel::checkers {

struct TurnOptions {
    PawnColor StartingPawnColor = PawnColor::Red;
    /// Its background shows the side on turn.
    Ref<Camera> CameraBackgroundColor;
    Colour blueColor;
    Colour redColor;
    Ref<Object> Red_turn;
    Ref<Object> Blue_turn;
    /// The pieces that each side has left.
    Ref<Label> red_scoreText;
    Ref<Label> blue_scoreText;
    /// For red's win, then for blue's: the panel, and the words on it.
    std::array<Ref<Object>, 2> WinningCanvas;
    std::array<Ref<Label>, 2> WinningText;
};

/// Passes the turn, counts the pieces and ends the match. A side loses with its last piece, or when
/// it cannot move; there is no draw.
class TurnHandler : public With<TurnOptions> {
public:
    int RedPawnCount = 0;
    int BluePawnCount = 0;

    PawnColor GetTurn() const { return turn; }
    int RedPawn_Count() const { return RedPawnCount; }
    int BluePawn_Count() const { return BluePawnCount; }
    /// The match is still open, and the next move is a person's.
    bool awaitsPerson() const;

    void NextTurn();
    void DecrementPawnCount(const IPawnProperties& pawn);
    /// The computer has no move.
    void Forfeit() { EndGame(PawnColor::Red); }
    /// Only the first result counts.
    void EndGame(PawnColor winnerPawnColor);

    void onCreate() override;

private:
    void showTurn() const;
    void CheckVictory();
    Routine CheckVictoryForNonMoves();
    Routine GameOver(std::string WonText, int i);
    static Routine LoadAftergameover();

    PawnColor turn = PawnColor::Red;
    Ref<MoveChecker> movescheckker;
    bool decided_ = false;
};

} // namespace vantorel::checkers
