/*
 * Runs a match from the first layout to the return to the hub. Taps and the computer's search both
 * end in MoveChessman, which applies the rules, shows the result, passes the turn and tests for
 * the end. `position` decides what is true, and the objects in ActiveChessmans follow it under the
 * same ids. Once the match is over, isWhiteTurn still names the side that could not move, and the
 * result is worked out from that.
 */
#include "games/chess/match.h"

#include "games/chess/highlights.h"
#include "games/chess/menus.h"
#include "games/chess/search.h"
#include "games/chess/sounds.h"

namespace vantorel::chess {
namespace {

constexpr float kRayLength = 25;
constexpr double kComputerPause = 0.5;
constexpr double kMatePause = 3;
constexpr double kResultPause = 2;

} // namespace

void BoardManager::onCreate() {
    Instance = this;
    PlayComp = MainMenu_Chess::AI_mode;
    SpawnAllChessmans();
}

void BoardManager::onStart() { BannerAd::ShowBannerAd(); }

void BoardManager::setUp(const Position& start, bool whiteToMove) {
    for (const Ref<Object>& piece : std::exchange(ActiveChessmans, {})) {
        if (piece) destroy(*piece);
    }
    // A pause left from the former match could otherwise release the computer early or bring up
    // the old result.
    stopRoutines();
    position = start;
    isWhiteTurn = whiteToMove;
    SelectedChessman = kNobody;
    notmoving = whiteToMove;
    over_ = false;
    // This also runs from onCreate, when the highlights may not have been created yet.
    if (BoardHighlights::Instance) BoardHighlights::Instance->HideLastMove();
    for (PieceId id = 0; id < std::ssize(position.ActiveChessmans()); ++id) SpawnChessman(id);
    ChangeUIbasedOnTurn();
}

void BoardManager::SpawnChessman(PieceId id) {
    const Chessman& piece = position[id];
    // Black's templates follow white's six, so a black piece of kind 2 takes template 2 + 6 = 8.
    ActiveChessmans[id] =
        object().spawn(pieceTemplates[static_cast<int>(piece.kind) + (piece.isWhite ? 0 : kKinds)]);
    ActiveChessmans[id]->setPosition(placeOf(piece.current));
}

void BoardManager::onFrame() {
    const Pointer& pointer = input().primary();
    if (over_ || (pointer.pressed && isOverControl(pointer.position))) return;
    if (PlayComp && !isWhiteTurn) {
        if (notmoving) return;
        ChessAI::Instance->NPCMove();
        // Set only after the move: MoveChessman starts a pause if it finds this true. A pause
        // begun by the computer's own move could end during white's turn, and the reply to white
        // would then come without any wait.
        notmoving = true;
    } else if (const Square tapped = pointer.pressed ? UpdateSelection() : Square{};
               tapped.onBoard()) {
        SelectedChessman == kNobody ? SelectChessman(tapped) : MoveChessman(tapped);
    }
}

Square BoardManager::UpdateSelection() {
    const auto hit = pierce(camera().ray(input().primary().position), kRayLength,
                            {.layers = maskOf(kChessPlane), .space = Space::Deep});
    if (!hit) return {};
    // The cast drops the fraction, so a sum of 3.7 is column 3. The board's y runs along the
    // world's z.
    return {static_cast<int>(hit->point.x + TILE_OFFSET),
            static_cast<int>(hit->point.z + TILE_OFFSET)};
}

void BoardManager::SelectChessman(Square square) {
    const PieceId id = position.at(square);
    if (id == kNobody || position[id].isWhite != isWhiteTurn) return;
    SelectedChessman = id;
    allowedMoves = position.PossibleMoves(id);
    BoardHighlights::Instance->SetTileYellow(square);
    BoardHighlights::Instance->HighlightPossibleMoves(position, position[id], allowedMoves);
    object().get<AudioSource>().playOnce(kLiftSound);
}

void BoardManager::MoveChessman(Square to) {
    const bool moves = allowedMoves.contains(to);
    if (moves) {
        show(position.Move(SelectedChessman, to));
        isWhiteTurn = !isWhiteTurn;
        if (notmoving) start(NPC_MOVE_WAIT_TIME());
        ChangeUIbasedOnTurn();
    }
    SelectedChessman = kNobody;
    BoardHighlights::Instance->DisableAllHighlights();
    // After a move this is the opponent's king. After a refused tap it is still the same side's,
    // whose check mark was just cleared and has to be shown again, but without the sound.
    if (const Chessman& king = position.king(isWhiteTurn); position.InDanger(king)) {
        BoardHighlights::Instance->SetTileCheck(king.current);
        if (moves) object().get<AudioSource>().playOnce(kCheckSound);
    }
    isCheckmate();
}

// `position` already holds the move here, so old squares come from `was` and new ones from
// `position`. A captured piece has no square left there, and a promoted pawn is already a queen,
// which is why spawning it again picks the right template.
void BoardManager::show(const State& move) {
    const PieceId mover = move.movedChessman.id;
    const PieceId victim = move.capturedChessman.id;
    if (victim != kNobody) {
        Object& splash = scene().spawn(splashTemplate);
        splash.setPosition(placeOf(move.capturedChessman.was.current));
        splash.turn(static_cast<float>(random().whole(50, 359)));
        destroy(*ActiveChessmans[victim]);
    }
    if (move.PromotionMove) {
        destroy(*ActiveChessmans[mover]);
        SpawnChessman(mover);
    }
    if (const PieceId rook = move.CastlingMove.id; rook != kNobody) {
        ActiveChessmans[rook]->setPosition(placeOf(position[rook].current));
    }
    BoardHighlights::Instance->ShowLastMove(move.movedChessman.was.current,
                                            position[mover].current);
    // Drawn last, so that a knight passes over the others.
    ActiveChessmans[mover]->setSiblingIndex(object().childCount());
    moveTo(*ActiveChessmans[mover], placeOf(position[mover].current), PawnsMovementSpeed);
    object().get<AudioSource>().playOnce(victim == kNobody ? kMoveSound : kCaptureSound);
}

void BoardManager::ChangeUIbasedOnTurn() {
    CameraBackgroundColor->background = isWhiteTurn ? redColor : blueColor;
    Red_turn->setActive(isWhiteTurn);
    Blue_turn->setActive(!isWhiteTurn);
}

Routine BoardManager::NPC_MOVE_WAIT_TIME() {
    co_await seconds(kComputerPause);
    notmoving = false;
}

void BoardManager::isCheckmate() {
    // The exchange is reached only when no move is left; it closes the match to input and lets the
    // ending start just once.
    if (position.hasMove(isWhiteTurn) || std::exchange(over_, true)) return;
    // Nobody is on turn any more: the table takes the winner's colour.
    Red_turn->setActive(false);
    Blue_turn->setActive(false);
    CameraBackgroundColor->background = isWhiteTurn ? blueColor : redColor;
    BoardHighlights::Instance->HighlightCheckmate(position, isWhiteTurn);
    start(WaitTimeForWinningScreen());
}

Routine BoardManager::WaitTimeForWinningScreen() {
    co_await seconds(kMatePause);
    GameOver::Instance->GameOverMenu();
    co_await seconds(kResultPause);
    ReturnToHub();
}

void BoardManager::EndGame() {
    // Must come before the new setup, which gives the turn back to white. The side to move is the
    // loser.
    logInfo("{} team wins", isWhiteTurn ? "Black" : "White");
    BoardHighlights::Instance->DisableAllHighlights();
    SpawnAllChessmans();
}

void ChessAI::onCreate() {
    Instance = this;
    // A slider at 0 gives 2, which NPCMove turns into a search of one ply.
    if (MainMenu_Chess::AI_mode) maxDepth = Difficulty_Chess::ModesValue;
}

void ChessAI::NPCMove() const {
    BoardManager& board = *BoardManager::Instance;
    Search search(board.position, maxDepth - 1, random());
    search.Think();
    if (search.NPCSelectedChessman == kNobody) return;
    board.SelectedChessman = search.NPCSelectedChessman;
    // MoveChessman accepts only squares in allowedMoves, so they are filled here as a tap would,
    // but without the marks and the sound.
    board.allowedMoves = board.position.PossibleMoves(board.SelectedChessman);
    board.MoveChessman(search.move);
}

} // namespace vantorel::chess
