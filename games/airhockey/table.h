#pragma once

#include "shell/shell.h"

// The table lies about the origin, with red's goal at the bottom.
namespace vantorel::airhockey {

inline constexpr Rect kIce{{-4.6f, -8.6f}, {4.6f, 8.6f}};
inline constexpr float kGoalHalfWidth = 1.9f;
/// Together more than `kNeutralBand`, so that a puck at rest on the centre line can be reached.
inline constexpr float kMalletRadius = 1;
inline constexpr float kPuckRadius = 0.62f;
/// How near to the rim a person can bring a mallet's centre: it must not ride over a round corner.
inline constexpr float kMalletReach = 1.15f;
/// With two people, a finger nearer to the centre line than this moves neither mallet.
inline constexpr float kNeutralBand = 1.5f;

inline const Tag kPuckTag{"Puck"};
inline const Tag kWallTag{"Wall"};

inline Tag malletTagOf(Side side) {
    static const Tag red{"PlayerRed"}, blue{"PlayerBlue"};
    return side == Side::Red ? red : blue;
}
/// The goal in which that side scores.
inline Tag goalTagOf(Side scorer) {
    static const Tag red{"PlayerGoal"}, blue{"AIGoal"};
    return scorer == Side::Red ? red : blue;
}

/// Builds the ice, its rims and its goals.
void addTable(Scene& scene);

} // namespace vantorel::airhockey
