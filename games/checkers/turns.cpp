/*
 * Runs a match from turn to turn until one side has lost. NextTurn hands over to the other side,
 * then sets the computer going or checks whether the person can move at all. A count that falls to
 * zero, a blocked person and the computer's forfeit all lead to EndGame, which shuts out later
 * results and starts the routine that shows the winner and returns to the hub.
 */
#include "games/checkers/turns.h"

#include "games/checkers/computer.h"
#include "games/checkers/menus.h"

namespace vantorel::checkers {
namespace {

constexpr float kScorePunch = 1.3f;
constexpr double kScorePunchSeconds = 0.6;
constexpr double kBlockedPause = 1;
constexpr double kPauseBeforeResult = 2;
constexpr double kResultPause = 2;

} // namespace

void TurnHandler::onCreate() {
    movescheckker = object().get<MoveChecker>();
    turn = StartingPawnColor;
    showTurn();
    const int homeTiles = sizeOfBoard(object()) * object().get<IPawnsGenerator>().PawnRows;
    // Half the home tiles are dark, rounded up because 0,0 is dark: three rows of 7 give (21 + 1)
    // / 2 = 11.
    RedPawnCount = BluePawnCount = (homeTiles + 1) / 2;
    red_scoreText->text = blue_scoreText->text = std::to_string(RedPawnCount);
}

bool TurnHandler::awaitsPerson() const { return !decided_ && !isComputer(turn); }

void TurnHandler::NextTurn() {
    turn = opposite(turn);
    // In a decided match the turn still changes, but no banner covers the winner's colour and no
    // further move is started.
    if (decided_) return;
    showTurn();
    if (isComputer(turn)) {
        object().get<CPUPlayer>().DoCPUMove();
    } else {
        start(CheckVictoryForNonMoves());
    }
}

void TurnHandler::showTurn() const {
    CameraBackgroundColor->background = turn == PawnColor::Red ? redColor : blueColor;
    kit::TurnBanners{Red_turn, Blue_turn}.show(turn);
}

void TurnHandler::DecrementPawnCount(const IPawnProperties& pawn) {
    const bool red = pawn.PawnColor == PawnColor::Red;
    Label& label = *(red ? red_scoreText : blue_scoreText);
    label.text = std::to_string(--(red ? RedPawnCount : BluePawnCount));
    // In a quick chain the last punch is still swinging.
    Object& badge = *label.object().parent();
    badge.setScale(1);
    scaleTo(badge, kScorePunch, kScorePunchSeconds).ease(ease::punch);
    CheckVictory();
}

void TurnHandler::CheckVictory() {
    if (RedPawnCount == 0) {
        EndGame(PawnColor::Blue);
    } else if (BluePawnCount == 0) {
        EndGame(PawnColor::Red);
    }
}

Routine TurnHandler::CheckVictoryForNonMoves() {
    // One piece that can move is enough. A side without any pieces would also count as blocked.
    for (IPawnProperties* pawn : movescheckker->pawnsOf(turn)) {
        if (movescheckker->PawnHasAnyMove(*pawn)) co_return;
    }
    logInfo("pawnhas no moves");
    co_await seconds(kBlockedPause);
    EndGame(opposite(turn));
}

void TurnHandler::EndGame(PawnColor winnerPawnColor) {
    if (std::exchange(decided_, true)) return;
    // Nobody is on turn any more: the table takes the winner's colour.
    Red_turn->setActive(false);
    Blue_turn->setActive(false);
    CameraBackgroundColor->background = winnerPawnColor == PawnColor::Red ? redColor : blueColor;
    // The side's number picks the panel and its words, so red must be 0 and blue 1.
    start(GameOver(winnerPawnColor == PawnColor::Red ? "RED WIN" : "BLUE WIN",
                   static_cast<int>(winnerPawnColor)));
}

Routine TurnHandler::GameOver(std::string WonText, int i) {
    co_await seconds(kPauseBeforeResult);
    BannerAd::HidBannerAd();
    WinningText.at(i)->text = std::move(WonText);
    WinningCanvas.at(i)->setActive(true);
    co_await LoadAftergameover();
}

Routine TurnHandler::LoadAftergameover() {
    if (isComputer(PawnColor::Blue)) logInfo("deleting");
    co_await seconds(kResultPause);
    ReturnToHub();
    destroyHolders();
}

} // namespace vantorel::checkers
