#pragma once

namespace vantorel::checkers {

/// A tile, counted from red's left corner, or a step from one tile to another.
struct TileIndex {
    int Column = 0;
    int Row = 0;

    constexpr TileIndex operator+(TileIndex step) const {
        return {Column + step.Column, Row + step.Row};
    }
    constexpr TileIndex operator-(TileIndex step) const {
        return {Column - step.Column, Row - step.Row};
    }
    bool operator==(const TileIndex&) const = default;
    constexpr int GetHashCode() const { return Row ^ (Column * 397); }

    /// The pieces stand on the dark tiles alone.
    constexpr bool isDark() const { return (Column + Row) % 2 == 0; }
};

} // namespace vantorel::checkers
