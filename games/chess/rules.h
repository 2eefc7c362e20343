#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <span>

// The ordinary moves of chess, but a pawn always becomes a queen, and there are no draws: a side
// with no legal move loses. White is red, starts on rows 6 and 7 and moves first. x = 0 is the
// h-file.
namespace vantorel::chess {

inline constexpr int kBoardSize = 8;

struct Square {
    int x = -1;
    int y = -1;

    constexpr bool onBoard() const { return x >= 0 && x < kBoardSize && y >= 0 && y < kBoardSize; }
    constexpr Square operator+(Square step) const { return {x + step.x, y + step.y}; }
    bool operator==(const Square&) const = default;
};

/// A set of squares, walked by x and within that by y: a bit to a square, square (x, y) being bit
/// x * 8 + y.
class Targets {
public:
    constexpr Targets() = default;
    explicit constexpr Targets(std::uint64_t bits) : bits_(bits) {}

    void add(Square square) { bits_ |= bitOf(square); }
    bool contains(Square square) const { return square.onBoard() && (bits_ & bitOf(square)) != 0; }
    int count() const { return std::popcount(bits_); }

    Targets begin() const { return *this; }
    static Targets end() { return {}; }
    Square operator*() const {
        return {std::countr_zero(bits_) / kBoardSize, std::countr_zero(bits_) % kBoardSize};
    }
    void operator++() { bits_ &= bits_ - 1; }
    bool operator==(const Targets&) const = default;

private:
    static std::uint64_t bitOf(Square square) {
        return std::uint64_t{1} << (square.x * kBoardSize + square.y);
    }

    std::uint64_t bits_ = 0;
};

enum class Kind : std::uint8_t { Rook, Knight, Bishup, King, Queen, Pawn };
inline constexpr int kKinds = 6;

struct Chessman {
    Kind kind = Kind::Pawn;
    bool isWhite = true;
    /// Off the board once it has been taken.
    Square current;
    bool isMoved = false;

    int value() const;
    bool operator==(const Chessman&) const = default;
};

/// A piece's place in `Position::ActiveChessmans`, which it keeps for the whole game.
using PieceId = int;
inline constexpr PieceId kNobody = -1;

/// What a move did, and so how to take it back.
struct State {
    struct Before {
        PieceId id = kNobody;
        Chessman was;
    };
    Before movedChessman;
    Before capturedChessman;
    /// The rook, if the move castled.
    Before CastlingMove;
    bool PromotionMove = false;
    Square EnPassantStatus;
};

/// The pieces on the board. A plain value: the computer searches a copy, and allocates nothing.
class Position {
public:
    static constexpr int kMostPieces = 32;

    /// An empty board.
    Position();
    static Position start();

    /// The square that a pawn has just passed over with a double step; otherwise off the board.
    Square EnPassant;

    PieceId add(const Chessman& chessman);
    /// Every piece, the taken ones included.
    std::span<const Chessman> ActiveChessmans() const { return std::span(pieces_).first(count_); }
    const Chessman& operator[](PieceId id) const { return pieces_[id]; }
    PieceId at(Square square) const {
        return square.onBoard() ? Chessmans[square.x][square.y] : kNobody;
    }
    const Chessman& king(bool white) const { return pieces_[white ? WhiteKing : BlackKing]; }
    /// Black's material less white's.
    int balance() const { return balance_; }

    /// The legal targets of a piece. The position is as it was afterwards.
    Targets PossibleMoves(PieceId id);
    bool hasMove(bool white);
    bool InDanger(const Chessman& chessman) const;
    /// The square of the first enemy of that side found to attack `square`.
    std::optional<Square> attackerOf(Square square, bool white) const;

    State Move(PieceId id, Square to);
    void Undo(const State& state);
    /// What `balance` would be after moving to one of the piece's targets, without moving.
    int balanceAfter(PieceId id, Square to) const;

    bool operator==(const Position&) const = default;

private:
    /// A set of squares, in the layout of `Targets`.
    using Bits = std::uint64_t;

    /// Whether the piece's own king would be attacked after the move, played in full.
    bool KingInDanger(PieceId id, Square to);
    /// Of those targets, the ones after which the piece's own king is not attacked, each move
    /// played to see.
    Bits played(PieceId id, Bits targets);
    /// Whether the king would be attacked after a move that neither castles nor lands on the en
    /// passant square, worked out on the bits alone; `to` may hold an enemy.
    bool leavesKingAttacked(PieceId id, int from, int to) const;
    /// Whether an enemy of that side among `enemies` attacks the square, with `occupied` in the
    /// way.
    bool attacked(int square, bool white, Bits occupied, Bits enemies) const;
    bool KnightThreat(Square square, bool white) const {
        return holdsEnemy(square, white, Kind::Knight);
    }
    bool holdsEnemy(Square square, bool white, Kind kind) const;
    /// The squares that the piece reaches by its way of moving, its own pieces' squares left out,
    /// and before its king is thought of. Castling is not among them.
    Bits reach(const Chessman& piece) const;
    /// Adds `to` if the move is legal, playing it to see. Returns whether a ray may go on past it.
    bool tryStep(PieceId id, Square to, Targets& targets);
    void CheckCastlingMoves(PieceId id, Targets& targets);
    /// Replaces a piece, keeping the board, its bits and the balance in step.
    void put(PieceId id, const Chessman& chessman);
    Bits occupied() const { return sides_[0] | sides_[1]; }
    Bits side(bool white) const { return sides_[white ? 0 : 1]; }

    std::array<Chessman, kMostPieces> pieces_{};
    std::array<std::array<std::int8_t, kBoardSize>, kBoardSize> Chessmans{};
    /// The squares of white's pieces, then of black's.
    std::array<Bits, 2> sides_{};
    /// The squares of each kind's pieces, both sides'.
    std::array<Bits, kKinds> kinds_{};
    int count_ = 0;
    PieceId WhiteKing = 0;
    PieceId BlackKing = 0;
    int balance_ = 0;
};

} // namespace vantorel::chess
