#pragma once

#include "games/tictactoe/rules.h"
#include "shell/shell.h"

namespace vantorel::tictactoe {

/// What the match works with. Pairs are red's, then blue's.
struct Table {
    std::array<Ref<Object>, 2> turnIcons;
    std::array<std::string, 2> playerIcons;
    /// Each has the sprite of its mark on its first child.
    std::array<Ref<Button>, kCells> tictactoeSpaces;
    std::array<Ref<Object>, SolutionLine::kCount> winningLines;
    /// Announces a tie, to each person, before the game is played again.
    Ref<Object> tiePanel;
    /// Announces a win.
    Ref<Label> winningText2;
    Ref<Shape> winningPannel;
    Ref<Object> winningcanvas;
    Ref<Shape> winningCard;
    /// Choose who starts, until the first mark is made.
    Ref<Button> xButton;
    Ref<Button> oButton;
    Ref<Label> xScoreText;
    Ref<Label> oScoreText;
    /// The ground on red's turn, and on blue's.
    Colour bluecolor;
    Colour redcolor;
    Ref<Object> redTurn;
    Ref<Object> blueTurn;
    Ref<Camera> bg;
    /// Covers the board while the computer is to move.
    Ref<Control> stopImage;
    Ref<AudioSource> audioSource2;
    const Sound* audioClip3 = nullptr;
    bool isAI = true;
};

/// Runs games until one is won: a tie is played again, with the other side starting.
class GameController : public With<Table> {
public:
    Board board{};
    Side whoseTurn = Side::Red;

    /// A person's tap on a cell.
    void tapCell(int spaceNumber);
    /// Marks a cell for the side to move.
    void TicTacToeButton(int spaceNumber);
    void SetCurrent(Side player);
    void SetFirst(Side player);
    bool GameOver() const;
    /// The computer's move, if one is due.
    void CheckAI();

    void Rematch();
    void Restart();
    static void MainMenu();
    static void ExitToMainMenu();

    void onStart() override;
    void onFrame() override;

private:
    void GameSetup();
    void GameOverScreen();
    Routine LoadLevelAfterDelay(double delay);
    /// The last completed line.
    std::optional<int> winningLine() const;
    Sprite& markIn(int cell) const {
        return tictactoeSpaces[cell]->object().childAt(0).get<Sprite>();
    }

    int turnCount = 0;
    int xScore = 0;
    int oScore = 0;
    bool isRematch = false;
    /// The rematches so far.
    int d = 0;
};

} // namespace vantorel::tictactoe
