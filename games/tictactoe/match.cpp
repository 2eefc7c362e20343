/*
 * Runs the match: a tap or the computer's timer reaches TicTacToeButton, which marks the cell,
 * tests for the end and passes the turn. Whose turn it is drives the icons, the ground and the
 * cover over the board. GameOverScreen then either queues a rematch after a tie or counts the win
 * and leaves for the hub. A rematch takes two steps, Rematch itself and the next onFrame, and
 * isRematch refuses marks between them.
 */
#include "games/tictactoe/match.h"

#include "games/tictactoe/computer.h"
#include "games/tictactoe/game.h"
#include "games/tictactoe/menus.h"
#include "games/tictactoe/sounds.h"

namespace vantorel::tictactoe {
namespace {

constexpr double kComputerTick = 3;
constexpr double kTiePause = 1;
constexpr double kResultPause = 2;
constexpr double kMarkPopSeconds = 0.2;
constexpr Colour kRedWash{1, 0.36078432f, 0.34509805f, 0.8f};
constexpr Colour kBlueWash{0.29803923f, 0.6627451f, 0.9411765f, 0.8f};

int opponent() { return store().integer(kOpponentKey).value_or(kPerson); }

} // namespace

void GameController::onStart() {
    BannerAd::ShowBannerAd();
    GameSetup();
    if (opponent() == kPerson) {
        // onFrame still switches the cover's object on for blue's turn, so the control itself is
        // disabled to leave the board open to the second person.
        stopImage->setEnabled(false);
    } else {
        every(0, kComputerTick, handler(&GameController::CheckAI));
    }
}

void GameController::onFrame() {
    stopImage->object().setActive(whoseTurn == Side::Blue);
    // Rematch sets the side by the d it finds and then adds one; the flip here gives the real
    // starter. The first tie finds 0 and sets red, so blue starts; the second finds 1 and sets
    // blue, so red starts.
    if (std::exchange(isRematch, false)) SetCurrent(opposite(whoseTurn));
}

void GameController::GameSetup() {
    SetCurrent(d % 2 == 0 ? Side::Red : Side::Blue);
    turnCount = 0;
    board = {};
    for (int cell = 0; cell < kCells; ++cell) {
        tictactoeSpaces[cell]->interactable = true;
        markIn(cell).picture.clear();
    }
}

void GameController::SetCurrent(Side player) {
    whoseTurn = player;
    const bool blue = player == Side::Blue;
    turnIcons[0]->setActive(!blue);
    turnIcons[1]->setActive(blue);
    redTurn->setActive(!blue);
    blueTurn->setActive(blue);
    bg->background = blue ? redcolor : bluecolor;
}

void GameController::SetFirst(Side player) {
    SetCurrent(player);
    store().setInteger("whoStarts", player == Side::Blue ? 1 : 0);
}

// The cover stops new touches, but a second finger may have been resting on a cell already.
void GameController::tapCell(int spaceNumber) {
    if (whoseTurn == Side::Red || opponent() == kPerson) TicTacToeButton(spaceNumber);
}

void GameController::TicTacToeButton(int spaceNumber) {
    // In the frame after a rematch the side to move is not settled yet.
    if (GameOver() || isRematch) return;
    xButton->interactable = false;
    oButton->interactable = false;
    tictactoeSpaces[spaceNumber]->interactable = false;

    const bool blue = whoseTurn == Side::Blue;
    board[spaceNumber] = blue ? kBlueMark : kRedMark;
    Sprite& mark = markIn(spaceNumber);
    mark.picture = playerIcons[blue ? 1 : 0];
    mark.object().setScale(0.5f);
    scaleTo(mark.object(), 1, kMarkPopSeconds).ease(ease::outBack);
    audioSource2->playOnce(blue ? kRingSound : kCrossSound);

    // The winner is read from whoseTurn, so a win must be caught before the turn passes. The ninth
    // mark meets turnCount at 8 here, and only the second test, once the count is 9, can find a
    // tie.
    if (GameOver()) return GameOverScreen();
    SetCurrent(opposite(whoseTurn));
    ++turnCount;
    if (GameOver()) GameOverScreen();
}

void GameController::CheckAI() {
    // The timer keeps ticking during red's turn and behind a result, and those ticks must do
    // nothing. The computer always plays blue.
    if (GameOver() || !isAI || whoseTurn != Side::Blue) return;
    switch (opponent()) {
    case kEasy: return TicTacToeButton(AI::Easy(board));
    case kMedium: return TicTacToeButton(AI::Medium(board, Side::Blue));
    default: return TicTacToeButton(AI::Hard(board, Side::Blue));
    }
}

std::optional<int> GameController::winningLine() const {
    const auto lines = SolutionLines(board);
    for (int line = SolutionLine::kCount - 1; line >= 0; --line) {
        if (lines[line].HasWinner()) return line;
    }
    return std::nullopt;
}

bool GameController::GameOver() const { return winningLine() || turnCount >= kCells; }

void GameController::GameOverScreen() {
    BannerAd::HidBannerAd();
    winningPannel->object().setActive(true);
    // Nobody is on turn behind the result; a tie's next game shows whose turn it is again.
    for (const Ref<Object>& shown : {redTurn, blueTurn, turnIcons[0], turnIcons[1]})
        shown->setActive(false);
    // GameSetup frees the cells but not these two, so they are freed here for the game after a
    // tie.
    xButton->interactable = true;
    oButton->interactable = true;

    const std::optional<int> line = winningLine();
    if (!line) {
        tiePanel->setActive(true);
        audioSource2->playOnce(sounds::kDraw);
        after(kTiePause, handler(&GameController::Rematch));
        return;
    }
    const bool blue = whoseTurn == Side::Blue;
    winningLines[*line]->setActive(true);
    (blue ? oScoreText : xScoreText)->text = std::to_string(++(blue ? oScore : xScore));
    winningText2->text = blue ? "BLUE WIN" : "RED WIN";
    winningPannel->colour = blue ? kBlueWash : kRedWash;
    winningCard->colour = colourOf(whoseTurn);
    winningcanvas->setActive(true);
    audioSource2->playOnce(*audioClip3);
    start(LoadLevelAfterDelay(kResultPause));
}

Routine GameController::LoadLevelAfterDelay(double delay) {
    co_await seconds(delay);
    ReturnToHub();
    destroyObjectOf(EffectsVol::instance);
}

void GameController::Rematch() {
    isRematch = true;
    GameSetup();
    tiePanel->setActive(false);
    winningPannel->object().setActive(false);
    for (const Ref<Object>& line : winningLines) line->setActive(false);
    ++d;
}

void GameController::Restart() {
    // This also advances d, so the start passes on as it does after a tie.
    Rematch();
    xScore = oScore = 0;
    xScoreText->text = oScoreText->text = "0";
}

void GameController::MainMenu() { scene().load(kGame.firstScene); }

void GameController::ExitToMainMenu() {
    scene().load(kHub);
    BannerAd::HidBannerAd();
}

} // namespace vantorel::tictactoe
