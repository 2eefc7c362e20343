#pragma once

#include "shell/shell.h"

// The table lies about the origin, with the net along y = 0 and red's end at the bottom.
namespace vantorel::tabletennis {

/// The ball is in play while it is over this.
inline constexpr Rect kTable{{-4.2f, -7.5f}, {4.2f, 7.5f}};

/// The radius of the ball on the table, and of a paddle's blade. Together they stay short of the
/// net, so that no ball is struck on it.
inline constexpr float kBallRadius = 0.27f;
inline constexpr float kBladeRadius = 0.88f;

inline const Tag kBallTag{"Puck"};
inline const Tag kWallTag{"Wall"};
inline const Tag kGoalTag{"PlayerGoal"};

inline Tag paddleTagOf(Side side) {
    static const Tag red{"PlayerRed"}, blue{"PlayerBlue"};
    return side == Side::Red ? red : blue;
}

/// Whether the countdown is over and the match is not.
inline bool matchIsOn() { return Timer_Counter::instance->GameStart; }

/// Builds the floor, the table and its net.
void addTable(Scene& scene);

} // namespace vantorel::tabletennis
