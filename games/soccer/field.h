#pragma once

#include "shell/shell.h"

// The field runs along x, with red's goal at the negative end. The camera is rolled, so that +x is
// up the screen.
namespace vantorel::soccer {

inline constexpr Vec2 kCentreSpot{0, -0.27f};
/// The grass, from wall to wall.
inline constexpr Rect kField = Rect::around(kCentreSpot, {40.4f, 21.2f});
/// From the middle of a goal to the centre of a post.
inline constexpr float kGoalHalfWidth = 4.45f;
inline constexpr float kNetDepth = 2.9f;
/// Small enough for two forwards to stand 3 apart.
inline constexpr float kDiscRadius = 1.42f;
inline constexpr float kBallRadius = 0.9f;
/// The angle of whatever stands upright on the screen.
inline constexpr float kUpright = -90;

/// The ball passes the goal mouths' stops, which keep the discs out of the nets.
inline constexpr int kBallLayer = 1;
inline constexpr int kDiscStopLayer = 2;

// What is drawn over what.
enum Order { kGrassOrder = -3, kAimOrder, kRingOrder, kPieceOrder, kNetOrder, kBannerOrder };

/// The three teams: red, a second person's blue, and the computer's blue.
inline const Tag kRedTag{"Player"};
inline const Tag kBlueTag{"Player_2"};
inline const Tag kComputerTag{"Opponent"};

inline const Tag kBallTag{"ball"};
inline const Tag kPostTag{"gatePost"};
inline const Tag kRedGoalCentreTag{"PlayerBasketCenter"};

/// The goal that this side defends.
inline Tag goalTagOf(Side side) {
    static const Tag red{"playerGoalTrigger"}, blue{"opponentGoalTrigger"};
    return side == Side::Red ? red : blue;
}

/// The middle of the goal line that this side defends.
constexpr Vec2 goalCentreOf(Side side) { return {kField.max.x * endOf(side), kCentreSpot.y}; }

/// Builds the grass, its lines, its walls and its goals.
void addField(Scene& scene);

} // namespace vantorel::soccer
