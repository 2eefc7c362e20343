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

// The board's squares as bits, in the layout of `Targets`, and what each square reaches, worked
// out once.
using Bits = std::uint64_t;

constexpr int indexOf(Square square) { return square.x * kBoardSize + square.y; }
constexpr Square squareOf(int index) { return {index / kBoardSize, index % kBoardSize}; }
constexpr Bits bitAt(int index) { return Bits{1} << index; }

/// For each square, the squares one of the steps away.
template <std::size_t kSteps>
constexpr std::array<Bits, 64> stepsFrom(const std::array<Square, kSteps>& steps) {
    std::array<Bits, 64> reached{};
    for (int index = 0; index < 64; ++index) {
        for (const Square step : steps) {
            if (const Square to = squareOf(index) + step; to.onBoard())
                reached[index] |= bitAt(indexOf(to));
        }
    }
    return reached;
}

constexpr std::array kKnightSteps = stepsFrom(kJumps);
constexpr std::array kKingSteps = stepsFrom(kWays);
/// For each square, the square ahead of a pawn there: white's, then black's.
constexpr std::array kPawnSteps{stepsFrom(std::array<Square, 1>{{{0, forwardOf(true)}}}),
                                stepsFrom(std::array<Square, 1>{{{0, forwardOf(false)}}})};
/// For each square, the two that a pawn there strikes: white's, then black's. They are also where
/// an enemy pawn stands that strikes a piece of that side on the square.
constexpr std::array kPawnStrikes{
    stepsFrom(std::array<Square, 2>{{{-1, forwardOf(true)}, {1, forwardOf(true)}}}),
    stepsFrom(std::array<Square, 2>{{{-1, forwardOf(false)}, {1, forwardOf(false)}}})};

/// For each of `kWays` and each square, the squares beyond it that way, to the edge.
constexpr std::array<std::array<Bits, 64>, 8> kRays = [] {
    std::array<std::array<Bits, 64>, 8> rays{};
    for (int way = 0; way < 8; ++way) {
        for (int index = 0; index < 64; ++index) {
            for (Square to = squareOf(index) + kWays[way]; to.onBoard(); to = to + kWays[way])
                rays[way][index] |= bitAt(indexOf(to));
        }
    }
    return rays;
}();

/// For each square, the squares on its row and column, then those on its diagonals.
constexpr std::array<std::array<Bits, 64>, 2> kLines = [] {
    std::array<std::array<Bits, 64>, 2> lines{};
    for (int way = 0; way < 8; ++way) {
        for (int index = 0; index < 64; ++index) lines[way / 4][index] |= kRays[way][index];
    }
    return lines;
}();

/// Whether a way runs to higher bits, so that its nearest square is its lowest bit.
constexpr bool risesAlong(Square way) { return way.x * kBoardSize + way.y > 0; }

/// The square of `bits` nearest to where a ray of that way starts.
constexpr int nearest(Bits bits, int way) {
    return risesAlong(kWays[way]) ? std::countr_zero(bits) : 63 - std::countl_zero(bits);
}

/// The squares that a slider reaches that way: up to the first piece in its path, that one
/// included.
constexpr Bits slide(int from, int way, Bits occupied) {
    const Bits ray = kRays[way][from];
    const Bits blockers = ray & occupied;
    return blockers == 0 ? ray : ray ^ kRays[way][nearest(blockers, way)];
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
        const Bits bit = bitAt(indexOf(piece.current));
        for (Bits* bits : {&sides_[piece.isWhite ? 0 : 1], &kinds_[static_cast<int>(piece.kind)]})
            *bits = sign > 0 ? *bits | bit : *bits & ~bit;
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

int Position::balanceAfter(PieceId id, Square to) const {
    const Chessman& mover = pieces_[id];
    const auto worth = [](const Chessman& piece, int value) {
        return piece.isWhite ? -value : value;
    };
    int balance = balance_;
    Square taken = to;
    if (mover.kind == Kind::Pawn) {
        if (to == EnPassant) taken = {to.x, mover.current.y};
        if (to.y == backRowOf(!mover.isWhite))
            balance += worth(mover, kValues[static_cast<std::size_t>(Kind::Queen)] - mover.value());
    }
    // A pawn that steps straight onto the en passant square "takes" itself, and is put back.
    if (const PieceId victim = Chessmans[taken.x][taken.y]; victim != kNobody && victim != id)
        balance -= worth(pieces_[victim], pieces_[victim].value());
    return balance;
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

// Looks along the ways in the order of `kWays`, so that the attacker named is the same each time.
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

bool Position::InDanger(const Chessman& chessman) const {
    // Only in a position set up by hand can a king have been taken; it is then sought square by
    // square from where it was left.
    if (!chessman.current.onBoard())
        return attackerOf(chessman.current, chessman.isWhite).has_value();
    return attacked(indexOf(chessman.current), chessman.isWhite, occupied(),
                    side(!chessman.isWhite));
}

bool Position::attacked(int square, bool white, Bits occupied, Bits enemies) const {
    const auto ofKind = [&](Kind kind) { return enemies & kinds_[static_cast<std::size_t>(kind)]; };
    if ((kKnightSteps[square] & ofKind(Kind::Knight)) != 0 ||
        (kKingSteps[square] & ofKind(Kind::King)) != 0 ||
        (kPawnStrikes[white ? 0 : 1][square] & ofKind(Kind::Pawn)) != 0)
        return true;
    const Bits queens = ofKind(Kind::Queen);
    const Bits straight = ofKind(Kind::Rook) | queens;
    const Bits diagonal = ofKind(Kind::Bishup) | queens;
    if (((kLines[0][square] & straight) | (kLines[1][square] & diagonal)) == 0) return false;
    for (int way = 0; way < 8; ++way) {
        const Bits sliders = way < 4 ? straight : diagonal;
        const Bits ray = kRays[way][square];
        if ((ray & sliders) == 0) continue;
        if ((bitAt(nearest(ray & occupied, way)) & sliders) != 0) return true;
    }
    return false;
}

// The whole move is played, so a pawn taken en passant is off the board for the test.
bool Position::KingInDanger(PieceId id, Square to) {
    const State state = Move(id, to);
    const bool attacked = InDanger(king(pieces_[id].isWhite));
    Undo(state);
    return attacked;
}

bool Position::leavesKingAttacked(PieceId id, int from, int to) const {
    const bool white = pieces_[id].isWhite;
    const PieceId kingId = white ? WhiteKing : BlackKing;
    const Chessman& guarded = pieces_[kingId];
    const Bits after = (occupied() & ~bitAt(from)) | bitAt(to);
    const int square = kingId == id ? to : indexOf(guarded.current);
    return attacked(square, white, after, side(!white) & ~bitAt(to));
}

bool Position::tryStep(PieceId id, Square to, Targets& targets) {
    if (!to.onBoard()) return false;
    const bool empty = at(to) == kNobody;
    if ((empty || pieces_[at(to)].isWhite != pieces_[id].isWhite) && !KingInDanger(id, to))
        targets.add(to);
    return empty;
}

Position::Bits Position::reach(const Chessman& piece) const {
    const int from = indexOf(piece.current);
    const Bits own = side(piece.isWhite);
    switch (piece.kind) {
    case Kind::Knight: return kKnightSteps[from] & ~own;
    case Kind::King: return kKingSteps[from] & ~own;
    case Kind::Pawn: {
        // Forward onto empty squares, two from the start row; aslant onto a piece, or past a pawn
        // that has just stepped two.
        const int way = piece.isWhite ? 0 : 1;
        const Bits empty = ~occupied();
        const Bits ahead = kPawnSteps[way][from] & empty;
        Bits reached = ahead;
        if (ahead != 0 && piece.current.y == backRowOf(piece.isWhite) + forwardOf(piece.isWhite))
            reached |= kPawnSteps[way][std::countr_zero(ahead)] & empty;
        Bits prey = ~empty;
        if (EnPassant.onBoard() &&
            holdsEnemy({EnPassant.x, piece.current.y}, piece.isWhite, Kind::Pawn))
            prey |= bitAt(indexOf(EnPassant));
        return reached | (kPawnStrikes[way][from] & prey & ~own);
    }
    default: {
        // The straight ways come first in `kWays`, then the diagonal ones.
        const int first = piece.kind == Kind::Bishup ? 4 : 0;
        const int last = piece.kind == Kind::Rook ? 4 : 8;
        const Bits occupied = this->occupied();
        Bits reached = 0;
        for (int way = first; way < last; ++way) reached |= slide(from, way, occupied);
        return reached & ~own;
    }
    }
}

Targets Position::PossibleMoves(PieceId id) {
    const Chessman piece = pieces_[id];
    if (!piece.current.onBoard()) return {};
    const Bits reached = reach(piece);
    const Chessman& guarded = king(piece.isWhite);
    // A position set up by hand may lack the king: then each move is played to see.
    if (guarded.kind != Kind::King || guarded.isWhite != piece.isWhite ||
        !guarded.current.onBoard())
        return Targets(played(id, reached));
    // The en passant capture takes a pawn from another square than it lands on.
    const Bits enPassant = piece.kind == Kind::Pawn && EnPassant.onBoard()
                               ? reached & bitAt(indexOf(EnPassant))
                               : Bits{0};
    Bits legal = played(id, enPassant);
    const Bits plain = reached & ~enPassant;
    const int from = indexOf(piece.current);
    // A piece whose going would not lay its king open may go anywhere it reaches: what it then
    // blocks or takes can only shield the king more.
    if (piece.kind != Kind::King && !attacked(indexOf(guarded.current), piece.isWhite,
                                              occupied() & ~bitAt(from), side(!piece.isWhite))) {
        legal |= plain;
    } else {
        for (Bits left = plain; left != 0; left &= left - 1) {
            const int to = std::countr_zero(left);
            if (!leavesKingAttacked(id, from, to)) legal |= bitAt(to);
        }
    }
    Targets targets(legal);
    if (piece.kind == Kind::King) CheckCastlingMoves(id, targets);
    return targets;
}

Position::Bits Position::played(PieceId id, Bits targets) {
    Bits legal = 0;
    for (Bits left = targets; left != 0; left &= left - 1) {
        const int to = std::countr_zero(left);
        if (!KingInDanger(id, squareOf(to))) legal |= bitAt(to);
    }
    return legal;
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
