#pragma once

#include "games/chess/decor.h"

namespace vantorel::chess {

struct BoardOptions {
    /// The seconds that a piece takes to slide.
    float PawnsMovementSpeed = 0.3f;
    /// White's six in the order of `Kind`, then black's.
    std::array<Template, 2 * kKinds> pieceTemplates;
    Template splashTemplate;
    /// Its background shows the side to move.
    Ref<Camera> CameraBackgroundColor;
    Colour blueColor;
    Colour redColor;
    Ref<Object> Red_turn;
    Ref<Object> Blue_turn;
};

/// The match: turns taps into moves, shows them, and ends when the side to move has none.
class BoardManager : public With<BoardOptions> {
public:
    static inline Ref<BoardManager> Instance;

    Position position;
    bool isWhiteTurn = true;
    PieceId SelectedChessman = kNobody;
    Targets allowedMoves;

    /// Clears the board and sets it up anew.
    void setUp(const Position& start, bool whiteToMove);
    /// Plays the selected piece to `to` if it may go there. Either way the selection is over.
    void MoveChessman(Square to);
    /// Starts again from the opening position.
    void EndGame();
    bool over() const { return over_; }

    void onCreate() override;
    void onStart() override;
    void onFrame() override;

private:
    void SpawnAllChessmans() { setUp(Position::start(), true); }
    void SpawnChessman(PieceId id);
    /// The square under the pointer; off the board if there is none.
    static Square UpdateSelection();
    void SelectChessman(Square square);
    void show(const State& move);
    void ChangeUIbasedOnTurn();
    void isCheckmate();
    Routine NPC_MOVE_WAIT_TIME();
    static Routine WaitTimeForWinningScreen();

    /// The pieces' objects, by `PieceId`.
    std::array<Ref<Object>, Position::kMostPieces> ActiveChessmans;
    bool PlayComp = false;
    /// Holds the computer back until the person's move has been seen.
    bool notmoving = true;
    bool over_ = false;
};

/// The computer, which plays black.
class ChessAI : public Component {
public:
    static inline Ref<ChessAI> Instance;

    /// One more than the plies that it looks ahead.
    int maxDepth = 4;

    /// Searches, and plays the move, all within this frame.
    void NPCMove() const;

    void onCreate() override;
};

struct ResultPanels {
    Ref<Object> Red_Panel;
    Ref<Object> Blue_Panel;
};

class GameOver : public With<ResultPanels> {
public:
    static inline Ref<GameOver> Instance;

    /// Shows the panel of the side that is not to move.
    void GameOverMenu() {
        (BoardManager::Instance->isWhiteTurn ? Blue_Panel : Red_Panel)->setActive(true);
    }
    static void ExitButton() { ReturnToHub(); }

    void onCreate() override { Instance = this; }
};

/// Names the winner on the label of its object, as soon as that is shown.
class UpdateWinner : public Component {
public:
    void onEnable() override {
        object().get<Label>().text = BoardManager::Instance->isWhiteTurn ? "BLUE WIN" : "RED WIN";
    }
};

/// Shows the banner, and is the way out of a match.
class Timer_Chess : public Component {
public:
    static void ExitButton() { ReturnToHub(); }

    void onStart() override { BannerAd::ShowBannerAd(); }
};

} // namespace vantorel::chess
