#pragma once

#include "games/ludo/decor.h"

// The board lies about the origin, fifteen squares across.
namespace vantorel::ludo {

/// The side of a square.
inline constexpr float kPitch = 0.4f;
/// The board all but fills the width of the screen.
inline constexpr float kCameraSize = 5.64f;
/// One logical pixel, in the world's units.
inline constexpr float kPixel = 2 * kCameraSize / Screen::kPortrait.y;

/// What is drawn over what. Tokens sort themselves, far above all of these.
enum Order { kBoardOrder, kTrailOrder, kTrayOrder };

/// Which way the board is turned: the first player's yard is at the bottom left.
struct BoardLayout {
    TokenType first = TokenType::Blue;

    /// Where a place in the first player's quarter, counted in squares, lies for that colour.
    Vec2 placeOf(TokenType type, Vec2 squares) const;
    /// The signs of x and y in that colour's corner.
    Vec2 cornerOf(TokenType type) const { return placeOf(type, {-1, -1}) / kPitch; }
    Vec2 yardOf(TokenType type) const { return placeOf(type, {-4.5f, -4.5f}); }
};

struct Board {
    /// The roots of the squares and of the home points.
    Object& waypoints;
    Object& homebases;
    BoardHighlighter& highlighter;
};

/// Builds the ring, the home columns, the yards, the finish and the areas that count tokens.
Board addBoard(Scene& scene, const BoardLayout& layout);

} // namespace vantorel::ludo
