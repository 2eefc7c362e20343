#pragma once

#include "shell/shell.h"

// The pool lies about the origin: red's turret at the bottom, blue's at the top.
namespace vantorel::BeachBallGame {

inline constexpr Rect kWater{{-4.4f, -8}, {4.4f, 8}};
/// How far from the centre each turret stands.
inline constexpr float kTurretReach = 7;
inline constexpr float kTurretRadius = 0.7f;
/// How deep into the water a goal reaches from its end.
inline constexpr float kGoalDepth = 0.7f;

inline constexpr const char* kBallTag = "Ball";
inline constexpr const char* kBulletTag = "Bullet";
inline constexpr const char* kWallTag = "Wall";

/// The tag of the goal at that side's end, which scores for the other side.
constexpr const char* goalTagAt(Side end) { return end == Side::Red ? "blue" : "red"; }

} // namespace vantorel::BeachBallGame
