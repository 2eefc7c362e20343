#pragma once

#include "games/chess/decor.h"

namespace vantorel::chess {

/// Blue is a plain target, yellow the chosen piece, red a capture or an attacker, purple castling
/// or en passant.
enum class Mark { Blue, Yellow, Red, Purple, Check };
inline constexpr int kMarks = 5;

/// Every mark for every square, made once and then only shown and hidden.
class BoardHighlights : public Component {
public:
    static inline Ref<BoardHighlights> Instance;

    /// In the order of `Mark`.
    std::array<Template, kMarks> templates;
    /// Where the last move came from, and where it went. Drawn beneath the other marks.
    std::array<Template, 2> lastMoveTemplates;

    void SetTileBlue(Square square) { show(Mark::Blue, square); }
    void SetTileYellow(Square square) { show(Mark::Yellow, square); }
    void SetTileRed(Square square) { show(Mark::Red, square); }
    void SetTilePurple(Square square) { show(Mark::Purple, square); }
    void SetTileCheck(Square square) { show(Mark::Check, square); }
    /// Hides every mark but the last move's.
    void DisableAllHighlights();
    /// Marks the squares of the move just played, until the next one.
    void ShowLastMove(Square from, Square to);
    void HideLastMove();
    bool showsLastMove(Square from, Square to) const;
    bool shows(Mark mark, Square square) const { return tile(mark, square).active(); }

    void HighlightPossibleMoves(const Position& position, const Chessman& selected,
                                Targets allowedMoves);
    /// Marks what attacks the king of that side, and the squares round it.
    void HighlightCheckmate(const Position& position, bool isWhiteTurn);

    void onCreate() override;

private:
    void PlaceAllTiles();
    void HighlightCheckers(const Position& position, Square square, const Chessman& king);
    Object& tile(Mark mark, Square square) const;
    /// The mark where the last move came from, or that where it went.
    Object& lastMove(bool to) const {
        return object().childAt(kBoardSize * kBoardSize * kMarks + to);
    }
    void show(Mark mark, Square square) { tile(mark, square).setActive(true); }
};

} // namespace vantorel::chess
