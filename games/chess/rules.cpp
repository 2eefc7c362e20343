#include "games/chess/rules.h"

#include <cstdlib>
#include <utility>

namespace vantorel::chess {
namespace {

constexpr std::array kValues{50, 30, 30, 900, 90, 10};
constexpr std::array kBackRow{Kind::Rook,  Kind::Knight, Kind::Bishup, Kind::King,
                              Kind::Queen, Kind::Bishup, Kind::Knight, Kind::Rook};

/// The four straight ways and then the four diagonal ones, in the order that attackers are sought.
constexpr std::array<Square, 8> kWays{
    {{0, -1}, {1, 0}, {-1, 0}, {0, 1}, {1, -1}, {1, 1}, {-1, -1}, {-1, 1}}};
constexpr std::array<Square, 8> kJumps{
    {{-1, -2}, {1, -2}, {2, -1}, {2, 1}, {-2, -1}, {-2, 1}, {-1, 2}, {1, 2}}};

constexpr int forwardOf(bool white) { return white ? -1 : 1; }
constexpr int backRowOf(bool white) { return white ? kBoardSize - 1 : 0; }
constexpr int cornerTowards(int way) { return way < 0 ? 0 : kBoardSize - 1; }

constexpr bool slides(Kind kind, Square way) {
    return kind == Kind::Queen || kind == (way.x != 0 && way.y != 0 ? Kind::Bishup : Kind::Rook);
}

} // namespace

int Chessman::value() const { return kValues[static_cast<std::size_t>(kind)]; }

Position::Position() {
    for (auto& column : Chessmans) column.fill(kNobody);
}

Position Position::start() {
    Position position;
    for (const bool white : {true, false}) {
        for (int x = 0; x < kBoardSize; ++x)
            position.add({kBackRow[x], white, {x, backRowOf(white)}});
        for (int x = 0; x < kBoardSize; ++x)
            position.add({Kind::Pawn, white, {x, backRowOf(white) + forwardOf(white)}});
    }
    return position;
}

PieceId Position::add(const Chessman& chessman) {
    const PieceId id = count_++;
    put(id, chessman);
    if (chessman.kind == Kind::King) (chessman.isWhite ? WhiteKing : BlackKing) = id;
    return id;
}

void Position::put(PieceId id, const Chessman& chessman) {
    const auto mark = [this](const Chessman& piece, PieceId occupant, int sign) {
        if (!piece.current.onBoard()) return;
        Chessmans[piece.current.x][piece.current.y] = static_cast<std::int8_t>(occupant);
        balance_ += sign * (piece.isWhite ? -piece.value() : piece.value());
    };
    mark(std::exchange(pieces_[id], chessman), kNobody, -1);
    mark(chessman, id, 1);
}

State Position::Move(PieceId id, Square to) {
    Chessman mover = pieces_[id];
    const Square from = mover.current;
    const bool pawn = mover.kind == Kind::Pawn;
    State state{.movedChessman = {id, mover}, .EnPassantStatus = EnPassant};

    if (const PieceId victim = at(pawn && to == EnPassant ? Square{to.x, from.y} : to);
        victim != kNobody) {
        state.capturedChessman = {victim, pieces_[victim]};
        put(victim, {pieces_[victim].kind, pieces_[victim].isWhite});
    }
    if (mover.kind == Kind::King && std::abs(to.x - from.x) == 2) {
        const PieceId rook = at({cornerTowards(to.x - from.x), from.y});
        state.CastlingMove = {rook, pieces_[rook]};
        put(rook, {Kind::Rook, mover.isWhite, {(from.x + to.x) / 2, from.y}, true});
    }
    EnPassant = pawn && std::abs(to.y - from.y) == 2 ? Square{to.x, (from.y + to.y) / 2} : Square{};
    state.PromotionMove = pawn && to.y == backRowOf(!mover.isWhite);
    put(id, {state.PromotionMove ? Kind::Queen : mover.kind, mover.isWhite, to, true});
    return state;
}

void Position::Undo(const State& state) {
    EnPassant = state.EnPassantStatus;
    for (const State::Before* piece :
         {&state.movedChessman, &state.capturedChessman, &state.CastlingMove}) {
        if (piece->id != kNobody) put(piece->id, piece->was);
    }
}

bool Position::holdsEnemy(Square square, bool white, Kind kind) const {
    const PieceId id = at(square);
    return id != kNobody && pieces_[id].isWhite != white && pieces_[id].kind == kind;
}

std::optional<Square> Position::attackerOf(Square square, bool white) const {
    for (const Square way : kWays) {
        Square met = square + way;
        while (met.onBoard() && at(met) == kNobody) met = met + way;
        if (!met.onBoard() || pieces_[at(met)].isWhite == white) continue;
        const Kind kind = pieces_[at(met)].kind;
        const bool strikesNextDoor =
            kind == Kind::King || (kind == Kind::Pawn && way.x != 0 && way.y == forwardOf(white));
        if (slides(kind, way) || (strikesNextDoor && met == square + way)) return met;
    }
    for (const Square jump : kJumps) {
        if (KnightThreat(square + jump, white)) return square + jump;
    }
    return std::nullopt;
}

// The whole move is played, so a pawn taken en passant is off the board for the test.
bool Position::KingInDanger(PieceId id, Square to) {
    const State state = Move(id, to);
    const bool attacked = InDanger(king(pieces_[id].isWhite));
    Undo(state);
    return attacked;
}

bool Position::tryStep(PieceId id, Square to, Targets& targets) {
    if (!to.onBoard()) return false;
    const bool empty = at(to) == kNobody;
    if ((empty || pieces_[at(to)].isWhite != pieces_[id].isWhite) && !KingInDanger(id, to))
        targets.add(to);
    return empty;
}

Targets Position::PossibleMoves(PieceId id) {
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
        CheckCastlingMoves(id, targets);
        break;
    default:
        for (const Square way : kWays) {
            if (!slides(piece.kind, way)) continue;
            for (Square to = piece.current + way; tryStep(id, to, targets);) to = to + way;
        }
    }
    return targets;
}

void Position::addPawnMoves(PieceId id, Targets& targets) {
    const Chessman pawn = pieces_[id];
    const Square forward{0, forwardOf(pawn.isWhite)};
    const Square ahead = pawn.current + forward;
    if (at(ahead) == kNobody) {
        tryStep(id, ahead, targets);
        const bool onStartRow = pawn.current.y == backRowOf(pawn.isWhite) + forward.y;
        if (onStartRow && at(ahead + forward) == kNobody) tryStep(id, ahead + forward, targets);
    }
    for (const int side : {-1, 1}) {
        const Square to = ahead + Square{side, 0};
        const bool enPassant =
            to == EnPassant && holdsEnemy({to.x, pawn.current.y}, pawn.isWhite, Kind::Pawn);
        if (at(to) != kNobody || enPassant) tryStep(id, to, targets);
    }
}

void Position::CheckCastlingMoves(PieceId id, Targets& targets) {
    const Chessman king = pieces_[id];
    if (king.isMoved || InDanger(king)) return;
    for (const int way : {-1, 1}) {
        const Square step{way, 0};
        Square met = king.current + step;
        while (met.onBoard() && at(met) == kNobody) met = met + step;
        // Only a rook that has stood in its corner from the start has not moved.
        if (met.x != cornerTowards(way)) continue;
        const Chessman& rook = pieces_[at(met)];
        if (rook.kind != Kind::Rook || rook.isWhite != king.isWhite || rook.isMoved) continue;
        if (targets.contains(king.current + step)) tryStep(id, king.current + step + step, targets);
    }
}

bool Position::hasMove(bool white) {
    for (PieceId id = 0; id < count_; ++id) {
        if (pieces_[id].isWhite == white && PossibleMoves(id).count() > 0) return true;
    }
    return false;
}

} // namespace vantorel::chess
