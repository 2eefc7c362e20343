/*
 * Position keeps the pieces by id, a grid of ids by square and a running balance, and put changes
 * all three together. PossibleMoves proposes squares by kind and hands them to tryStep, which
 * plays the move, looks for an attacker of the king and takes the move back. Search runs
 * alpha-beta over those targets on its own copy, with black maximising.
 */
#pragma once

#include <cstdlib>
#include <limits>
#include <numeric>
#include <utility>

#include "engine/core/random.h"
#include "games/chess/rules.h"

// The first, plain form of the board and the search: every target is tried by playing it and
// looking round the king, square by square. The quick form in the game must choose the very same
// moves and draw the very same numbers; the tests hold the two side by side.
namespace vantorel::chess::reference {

class Position {
public:
    static constexpr int kMostPieces = 32;

    Position() {
        // Zero is a real id, so a grid left at zero would show piece 0 on every square.
        for (auto& column : Chessmans) column.fill(kNobody);
    }

    Square EnPassant;

    PieceId add(const Chessman& chessman) {
        // Ids count up from 0 and there is room for 32. Both kings must be added before moves are
        // asked for, since a king's id is 0 until then.
        const PieceId id = count_++;
        put(id, chessman);
        if (chessman.kind == Kind::King) (chessman.isWhite ? WhiteKing : BlackKing) = id;
        return id;
    }
    std::span<const Chessman> ActiveChessmans() const { return std::span(pieces_).first(count_); }
    const Chessman& operator[](PieceId id) const { return pieces_[id]; }
    PieceId at(Square square) const {
        return square.onBoard() ? Chessmans[square.x][square.y] : kNobody;
    }
    const Chessman& king(bool white) const { return pieces_[white ? WhiteKing : BlackKing]; }
    int balance() const { return balance_; }

    Targets PossibleMoves(PieceId id) {
        // A copy, because trying the steps below changes and restores the piece itself.
        const Chessman piece = pieces_[id];
        Targets targets;
        if (!piece.current.onBoard()) return targets;
        switch (piece.kind) {
        case Kind::Pawn: addPawnMoves(id, targets); break;
        case Kind::Knight:
            for (const Square jump : kJumps) tryStep(id, piece.current + jump, targets);
            break;
        case Kind::King:
            for (const Square way : kWays) tryStep(id, piece.current + way, targets);
            // Comes after the single steps, because castling looks among the targets for the
            // square that the king passes over.
            CheckCastlingMoves(id, targets);
            break;
        default:
            for (const Square way : kWays) {
                if (!slides(piece.kind, way)) continue;
                // The ray goes on while squares are empty, even if stopping there is illegal: a
                // rook may have to pass such squares to reach the one that blocks a check.
                for (Square to = piece.current + way; tryStep(id, to, targets);) to = to + way;
            }
        }
        return targets;
    }
    bool hasMove(bool white) {
        for (PieceId id = 0; id < count_; ++id) {
            if (pieces_[id].isWhite == white && PossibleMoves(id).count() > 0) return true;
        }
        return false;
    }
    bool InDanger(const Chessman& chessman) const {
        return attackerOf(chessman.current, chessman.isWhite).has_value();
    }
    std::optional<Square> attackerOf(Square square, bool white) const {
        for (const Square way : kWays) {
            // Walks to the first piece in this direction; whatever stands behind it is shielded.
            Square met = square + way;
            while (met.onBoard() && at(met) == kNobody) met = met + way;
            if (!met.onBoard() || pieces_[at(met)].isWhite == white) continue;
            const Kind kind = pieces_[at(met)].kind;
            // A king or pawn strikes only from the next square. An enemy pawn attacks from the
            // side that one's own pawns move towards: a white piece on y = 6 is hit from y = 5.
            const bool strikesNextDoor = kind == Kind::King || (kind == Kind::Pawn && way.x != 0 &&
                                                                way.y == forwardOf(white));
            if (slides(kind, way) || (strikesNextDoor && met == square + way)) return met;
        }
        for (const Square jump : kJumps) {
            if (holdsEnemy(square + jump, white, Kind::Knight)) return square + jump;
        }
        return std::nullopt;
    }

    State Move(PieceId id, Square to) {
        Chessman mover = pieces_[id];
        const Square from = mover.current;
        const bool pawn = mover.kind == Kind::Pawn;
        State state{.movedChessman = {id, mover}, .EnPassantStatus = EnPassant};
        // En passant takes the pawn beside the mover, not on the target: a white pawn going from y
        // = 3 to y = 2 takes one on y = 3. The off-board value of EnPassant never matches a real
        // target.
        if (const PieceId victim = at(pawn && to == EnPassant ? Square{to.x, from.y} : to);
            victim != kNobody) {
            state.capturedChessman = {victim, pieces_[victim]};
            // Keeps the kind and side but leaves the square off the board. It must come before the
            // mover is put down, since removing the victim clears its square in the grid.
            put(victim, {pieces_[victim].kind, pieces_[victim].isWhite});
        }
        // Only castling takes a king two columns. From x = 3 to x = 1, the rook comes from x = 0
        // and lands halfway, on x = 2.
        if (mover.kind == Kind::King && std::abs(to.x - from.x) == 2) {
            const PieceId rook = at({cornerTowards(to.x - from.x), from.y});
            state.CastlingMove = {rook, pieces_[rook]};
            put(rook, {Kind::Rook, mover.isWhite, {(from.x + to.x) / 2, from.y}, true});
        }
        // Set after the capture, which still needs the old square. Any move but a double step
        // clears it.
        EnPassant =
            pawn && std::abs(to.y - from.y) == 2 ? Square{to.x, (from.y + to.y) / 2} : Square{};
        state.PromotionMove = pawn && to.y == backRowOf(!mover.isWhite);
        put(id, {state.PromotionMove ? Kind::Queen : mover.kind, mover.isWhite, to, true});
        return state;
    }
    void Undo(const State& state) {
        EnPassant = state.EnPassantStatus;
        // The mover goes back first. If the captured piece were restored before it, taking the
        // mover off the square would wipe that piece from the grid.
        for (const State::Before* piece :
             {&state.movedChessman, &state.capturedChessman, &state.CastlingMove}) {
            if (piece->id != kNobody) put(piece->id, piece->was);
        }
    }

private:
    // attackerOf returns the first attacker that it meets, so this order decides which one is
    // named when there are several.
    static constexpr std::array<Square, 8> kWays{
        {{0, -1}, {1, 0}, {-1, 0}, {0, 1}, {1, -1}, {1, 1}, {-1, -1}, {-1, 1}}};
    static constexpr std::array<Square, 8> kJumps{
        {{-1, -2}, {1, -2}, {2, -1}, {2, 1}, {-2, -1}, {-2, 1}, {-1, 2}, {1, 2}}};

    static constexpr int forwardOf(bool white) { return white ? -1 : 1; }
    static constexpr int backRowOf(bool white) { return white ? kBoardSize - 1 : 0; }
    static constexpr int cornerTowards(int way) { return way < 0 ? 0 : kBoardSize - 1; }
    static constexpr bool slides(Kind kind, Square way) {
        // A way with both steps nonzero is a diagonal and belongs to the bishop; a straight one
        // belongs to the rook.
        return kind == Kind::Queen ||
               kind == (way.x != 0 && way.y != 0 ? Kind::Bishup : Kind::Rook);
    }

    bool KingInDanger(PieceId id, Square to) {
        const State state = Move(id, to);
        // The king is looked up after the move, so a move of the king itself is judged on its new
        // square.
        const bool attacked = InDanger(king(pieces_[id].isWhite));
        Undo(state);
        return attacked;
    }
    bool holdsEnemy(Square square, bool white, Kind kind) const {
        const PieceId id = at(square);
        return id != kNobody && pieces_[id].isWhite != white && pieces_[id].kind == kind;
    }
    bool tryStep(PieceId id, Square to, Targets& targets) {
        if (!to.onBoard()) return false;
        const bool empty = at(to) == kNobody;
        if ((empty || pieces_[at(to)].isWhite != pieces_[id].isWhite) && !KingInDanger(id, to))
            targets.add(to);
        // Tells whether the square was empty, not whether the move was legal.
        return empty;
    }
    void addPawnMoves(PieceId id, Targets& targets) {
        const Chessman pawn = pieces_[id];
        const Square forward{0, forwardOf(pawn.isWhite)};
        const Square ahead = pawn.current + forward;
        if (at(ahead) == kNobody) {
            tryStep(id, ahead, targets);
            // One row ahead of the back row: 7 - 1 = 6 for white, 0 + 1 = 1 for black.
            const bool onStartRow = pawn.current.y == backRowOf(pawn.isWhite) + forward.y;
            if (onStartRow && at(ahead + forward) == kNobody) tryStep(id, ahead + forward, targets);
        }
        for (const int side : {-1, 1}) {
            const Square to = ahead + Square{side, 0};
            // The enemy pawn must really stand beside. After e2 to e4 the passed square is e3,
            // which white's own pawn on d2 could otherwise enter if asked out of turn.
            const bool enPassant =
                to == EnPassant && holdsEnemy({to.x, pawn.current.y}, pawn.isWhite, Kind::Pawn);
            // A square held by one's own piece gets through here and is refused by tryStep.
            if (at(to) != kNobody || enPassant) tryStep(id, to, targets);
        }
    }
    void CheckCastlingMoves(PieceId id, Targets& targets) {
        const Chessman king = pieces_[id];
        if (king.isMoved || InDanger(king)) return;
        for (const int way : {-1, 1}) {
            const Square step{way, 0};
            Square met = king.current + step;
            while (met.onBoard() && at(met) == kNobody) met = met + step;
            // The walk ends in the corner only if all between is empty and the corner is occupied.
            // With an empty corner it ends at x = -1 or 8, so the lookup below always has a piece.
            if (met.x != cornerTowards(way)) continue;
            const Chessman& rook = pieces_[at(met)];
            if (rook.kind != Kind::Rook || rook.isWhite != king.isWhite || rook.isMoved) continue;
            // The king may not pass over an attacked square, and tryStep then judges the square
            // where it lands.
            if (targets.contains(king.current + step))
                tryStep(id, king.current + step + step, targets);
        }
    }
    void put(PieceId id, const Chessman& chessman) {
        const auto mark = [this](const Chessman& piece, PieceId occupant, int sign) {
            if (!piece.current.onBoard()) return;
            Chessmans[piece.current.x][piece.current.y] = static_cast<std::int8_t>(occupant);
            balance_ += sign * (piece.isWhite ? -piece.value() : piece.value());
        };
        // The old piece is taken off before the new one is set, so a piece that stays on its
        // square is not erased. Its value leaves the balance and the new value enters, which also
        // covers a promotion.
        mark(std::exchange(pieces_[id], chessman), kNobody, -1);
        mark(chessman, id, 1);
    }

    std::array<Chessman, kMostPieces> pieces_{};
    std::array<std::array<std::int8_t, kBoardSize>, kBoardSize> Chessmans{};
    int count_ = 0;
    PieceId WhiteKing = 0;
    PieceId BlackKing = 0;
    int balance_ = 0;
};

class Search {
public:
    Search(const Position& position, int plies, Random& order)
        : position_(position), plies_(plies) {
        // Shuffles all 32 ids, however many pieces there are. An id without a piece reads as a
        // white piece off the board and yields no targets.
        std::iota(order_.begin(), order_.end(), 0);
        order.shuffle(order_);
    }

    PieceId NPCSelectedChessman = kNobody;
    Square move;

    int Think() { return search(plies_, true, kBlackHasLost, kWhiteHasLost); }

private:
    static constexpr int kBlackHasLost = std::numeric_limits<int>::min();
    static constexpr int kWhiteHasLost = std::numeric_limits<int>::max();
    static constexpr int kDecisiveLead = 290;

    int search(int depth, bool isMax, int alpha, int beta) {
        const bool root = depth == plies_;
        // The lead is not asked about at the root, where a move must still be found.
        if (depth <= 0 || (!root && std::abs(position_.balance()) > kDecisiveLead))
            return position_.balance();
        int best = isMax ? kBlackHasLost : kWhiteHasLost;
        for (const PieceId id : order_) {
            // Black maximises, so white's pieces are skipped then, and black's otherwise.
            if (position_[id].isWhite == isMax) continue;
            for (const Square to : position_.PossibleMoves(id)) {
                const State state = position_.Move(id, to);
                const int value = search(depth - 1, !isMax, alpha, beta);
                position_.Undo(state);
                const bool better = isMax ? value > best : value < best;
                if (better) best = value;
                // Only a strictly better value replaces the choice, so the first of equal moves
                // stands.
                if (root && (better || NPCSelectedChessman == kNobody)) {
                    NPCSelectedChessman = id;
                    move = to;
                }
                if (isMax) {
                    alpha = std::max(alpha, best);
                } else {
                    beta = std::min(beta, best);
                }
                // At the root this stops the search once a win is found, as alpha then equals the
                // highest int.
                if (alpha >= beta) return best;
            }
        }
        // Without a legal move the starting value comes back: a loss for the side to move, in
        // check or not.
        return best;
    }

    Position position_;
    int plies_;
    std::array<PieceId, Position::kMostPieces> order_{};
};

} // namespace vantorel::chess::reference
