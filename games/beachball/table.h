#pragma once

#include "shell/shell.h"

// The pool lies about the origin: red's turret at the bottom, blue's at the top.
namespace vantorel::BeachBallGame {

/// Half the height of the view: a unit is about 167 pixels, so that the pool ends above the banner
/// at the bottom of the screen. The pool is short beside the ball, so that a shot aimed a few
/// degrees off from the far end still strikes it.
inline constexpr float kCameraSize = 5.75f;
inline constexpr Rect kWater{{-2.45f, -4.5f}, {2.45f, 4.5f}};
/// How far from the centre each turret stands.
inline constexpr float kTurretReach = 3.9f;
inline constexpr float kTurretRadius = 0.4f;
/// How deep into the water a goal reaches from its end.
inline constexpr float kGoalDepth = 0.4f;

inline const Tag kBallTag{"Ball"};
inline const Tag kBulletTag{"Bullet"};
inline const Tag kWallTag{"Wall"};

/// The tag of the goal at that side's end, which scores for the other side.
inline Tag goalTagAt(Side end) {
    static const Tag red{"red"}, blue{"blue"};
    return end == Side::Red ? blue : red;
}

} // namespace vantorel::BeachBallGame
