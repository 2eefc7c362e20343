/*
 * Draws the chess board's coloured marks by showing and hiding objects that are spawned once, at
 * creation. A mark is found purely by its place among the children, so the spawning order and the
 * index sums must agree. Marks stay on until they are cleared, the last move's pair separately
 * from the rest.
 */
#include "games/chess/highlights.h"

namespace vantorel::chess {
namespace {

constexpr Vec3 kJustAboveTheBoard{0, 0.0001f, 0};

} // namespace

void BoardHighlights::onCreate() {
    Instance = this;
    PlaceAllTiles();
}

void BoardHighlights::PlaceAllTiles() {
    for (int x = 0; x < kBoardSize; ++x) {
        for (int y = 0; y < kBoardSize; ++y) {
            for (const Template& mark : templates) {
                object()
                    .spawn(mark, {.active = false})
                    .setPosition(placeOf({x, y}) + kJustAboveTheBoard);
            }
        }
    }
    // The pair must follow the tiles: on a board of 8 by 8 those take children 0 to 319, and
    // `lastMove` looks at 320 and 321.
    for (const Template& mark : lastMoveTemplates) object().spawn(mark, {.active = false});
}

Object& BoardHighlights::tile(Mark mark, Square square) const {
    // Red on {4, 3} is child (4 * 8 + 3) * 5 + 2 = 177. The square must be on the board: {0, 8}
    // would give the tile of {1, 0}.
    return object().childAt((square.x * kBoardSize + square.y) * kMarks + static_cast<int>(mark));
}

void BoardHighlights::DisableAllHighlights() {
    for (int index = 0; index < kBoardSize * kBoardSize * kMarks; ++index)
        object().childAt(index).setActive(false);
}

void BoardHighlights::ShowLastMove(Square from, Square to) {
    for (const bool end : {false, true}) {
        Object& mark = lastMove(end);
        mark.setPosition(placeOf(end ? to : from) + kJustAboveTheBoard);
        mark.setActive(true);
    }
}

void BoardHighlights::HideLastMove() {
    for (const bool end : {false, true}) lastMove(end).setActive(false);
}

bool BoardHighlights::showsLastMove(Square from, Square to) const {
    const auto shows = [](const Object& mark, Square square) {
        return mark.active() && mark.localPosition3() == placeOf(square) + kJustAboveTheBoard;
    };
    return shows(lastMove(false), from) && shows(lastMove(true), to);
}

void BoardHighlights::HighlightPossibleMoves(const Position& position, const Chessman& selected,
                                             Targets allowedMoves) {
    for (const Square to : allowedMoves) {
        // The pawn taken en passant stands beside the mover, not on `to`, so the test for an
        // occupied square cannot find this capture.
        const bool enPassant = selected.kind == Kind::Pawn && to == position.EnPassant;
        const bool castles =
            selected.kind == Kind::King && std::abs(to.x - selected.current.x) == 2;
        if (position.at(to) != kNobody) {
            SetTileRed(to);
        } else if (enPassant || castles) {
            SetTilePurple(to);
        } else {
            SetTileBlue(to);
        }
    }
}

void BoardHighlights::HighlightCheckmate(const Position& position, bool isWhiteTurn) {
    const Chessman& king = position.king(isWhiteTurn);
    for (int x = -1; x <= 1; ++x) {
        for (int y = -1; y <= 1; ++y)
            HighlightCheckers(position, king.current + Square{x, y}, king);
    }
}

void BoardHighlights::HighlightCheckers(const Position& position, Square square,
                                        const Chessman& king) {
    if (!square.onBoard()) return;
    // Names one attacker at most for each square. The same piece may turn up for several squares,
    // which just shows its tile again.
    if (const auto attacker = position.attackerOf(square, king.isWhite)) SetTileRed(*attacker);
}

} // namespace vantorel::chess
