#pragma once

#include "shell/shell.h"

// White's line lies at the top of the world. The camera is turned half round, so that white, whom
// the red side plays, sits at the bottom of the screen.
namespace vantorel::CarromGameAI {

inline constexpr Side kWhiteSide = Side::Red;
inline constexpr Side kBlackSide = Side::Blue;

/// The y of that side's striker line.
constexpr float lineOf(Side side) { return side == kWhiteSide ? 1.556f : -1.643f; }
/// The angle in the world at which that side sees something the right way up.
constexpr float uprightFor(Side side) { return 180 - facing(side); }

inline constexpr Vec2 kCentre{0, (lineOf(kWhiteSide) + lineOf(kBlackSide)) / 2};
/// From the centre to the rims.
inline constexpr float kHalfWidth = 2.1f;
/// How far from the middle of its line a striker can be placed.
inline constexpr float kLineReach = 1.25f;
inline constexpr float kHoleRadius = 0.23f;
/// From the centre to a pocket, along each axis.
inline constexpr float kPocketOffset = kHalfWidth - kHoleRadius;

inline constexpr float kCoinRadius = 0.12f;
/// A striker's radius in its own units, the scale of those, and the radius in the world.
inline constexpr float kStrikerOwnRadius = 2.64f;
inline constexpr float kStrikerScale = 0.06f;
inline constexpr float kStrikerRadius = kStrikerOwnRadius * kStrikerScale;

/// Colliders on this layer are there for the pointer alone.
inline constexpr int kPointerLayer = 8;
/// The trigger round the opening formation that sets off the sound of the break.
inline const Tag kBreakTag{"board"};

/// Builds the wood, its markings and its rims, about `kCentre`.
Object& addBoard(Scene& scene);

} // namespace vantorel::CarromGameAI
