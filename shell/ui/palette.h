#pragma once

#include "engine/core/colour.h"

namespace vantorel {

inline constexpr Colour kRed = rgb(0xFF5F57);
inline constexpr Colour kBlue = rgb(0x00C2F0);
inline constexpr Colour kInk = rgb(0x23263A);
inline constexpr Colour kCream = rgb(0xFFF6E5);
inline constexpr Colour kNight = rgb(0x2E3257);
inline constexpr Colour kSun = rgb(0xFFC93C);
inline constexpr Colour kGreen = rgb(0x3DD68C);

/// Red sits at the bottom of the screen and blue at the top.
enum class Side { Red, Blue };

constexpr Side opposite(Side side) { return side == Side::Red ? Side::Blue : Side::Red; }
constexpr Colour colourOf(Side side) { return side == Side::Red ? kRed : kBlue; }
/// The ground while that side is on turn: lighter, so that its own pieces stand out.
constexpr Colour groundOf(Side side) { return colourOf(side).lighter(0.42f); }
/// The sign of y in that side's half of the screen.
constexpr float endOf(Side side) { return side == Side::Red ? -1 : 1; }
/// The angle at which that side reads something the right way up.
constexpr float facing(Side side) { return side == Side::Red ? 0 : 180; }

} // namespace vantorel
