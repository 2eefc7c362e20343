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
inline constexpr const char* kRedTag = "Player";
inline constexpr const char* kBlueTag = "Player_2";
inline constexpr const char* kComputerTag = "Opponent";

inline constexpr const char* kBallTag = "ball";
inline constexpr const char* kPostTag = "gatePost";
inline constexpr const char* kRedGoalCentreTag = "PlayerBasketCenter";

/// The goal that this side defends.
constexpr const char* goalTagOf(Side side) {
    return side == Side::Red ? "playerGoalTrigger" : "opponentGoalTrigger";
}

/// The middle of the goal line that this side defends.
constexpr Vec2 goalCentreOf(Side side) { return {kField.max.x * endOf(side), kCentreSpot.y}; }

/// Builds the grass, its lines, its walls and its goals.
void addField(Scene& scene);

} // namespace vantorel::soccer
