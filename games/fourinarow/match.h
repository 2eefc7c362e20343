#pragma once

#include "games/fourinarow/rules.h"
#include "shell/shell.h"

namespace vantorel::FourInARow {

struct MatchOptions {
    int numRows = 4;
    int numColumns = 4;
    int numPiecesToWin = 4;
    bool allowDiagonally = true;
    /// The computer's trees, and the playouts in each.
    int parallelProcesses = 2;
    int MCTS_Iterations = 1000;
    /// Falls in a second.
    float dropTime = 4;

    /// A piece's first child shows it and its second is its landing effect, which the animator's
    /// trigger "Trigger" plays.
    Template pieceRed;
    Template pieceBlue;
    /// A cell of the board, and the two top corners.
    Template pieceField;
    Template RightpieceCurved;
    Template LeftpieceCurved;

    /// Its background shows the side to move.
    Ref<Camera> BackgroundColor;
    Colour blueColor;
    Colour redColor;
    kit::TurnBanners turns;

    /// Makes the panel that announces a text: for the winner, or for nobody.
    std::function<Object&(const std::string& text, std::optional<Side> winner)> resultPanel;
    std::string RedWonText = "RED WON";
    std::string BlueWonText = "BLUE WON";
    std::string drawText = "DRAW";
};

/// The match. The cell in column c and row r lies at (c, -r).
class GameController : public With<MatchOptions> {
public:
    const Field& board() const { return *field; }
    /// Whether a piece hovers, waiting for a person to let it go.
    bool waitsForPerson() const { return gameObjectTurn && !isDropping && !computersTurn(); }

    void onCreate() override;
    void onStart() override { BannerAd::ShowBannerAd(); }
    void onFrame() override;

private:
    void CreateField();
    Object& SpawnPiece();
    Vec2 hoverPlace(float x) const;
    const Template& pieceToMove() const { return field->IsPlayersTurn() ? pieceRed : pieceBlue; }
    bool computersTurn() const;
    Routine dropPiece(Ref<Object> piece);
    void land(Object& piece);
    Routine Won();

    Ref<Object> gameObjectField;
    /// The piece that hovers over the board.
    Ref<Object> gameObjectTurn;
    std::optional<Field> field;
    bool isDropping = false;
    /// Stays set once the match is over.
    bool isCheckingForWinner = false;
};

/// Keeps the board in view.
class CameraSize : public Component {
public:
    explicit CameraSize(const GameController& match) : match_(match) {}

    void onEnable() override { onLateFrame(); }
    void onLateFrame() override {
        object().get<Camera>().size = static_cast<float>(match_->numColumns + 1);
    }

private:
    Ref<const GameController> match_;
};

} // namespace vantorel::FourInARow
