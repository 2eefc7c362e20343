#pragma once

#include "engine/core/math.h"

// What every course has in common, in world units.
namespace vantorel::Minigolf {

/// Each side tees off from its own end, at a hole in the other. There is room to pull behind both.
inline constexpr Vec2 kRedEnd{0, -4.7f};
inline constexpr Vec2 kBlueEnd{0, -kRedEnd.y};

inline constexpr float kBallRadius = 0.26f;
/// The scales of the ball and of the hole's picture while they are in play.
inline constexpr float kBallScale = 2;
inline constexpr float kHoleScale = 3;

inline const Tag kBallTag{"Ball"};
inline constexpr int kBallLayer = 9;
inline constexpr int kWallLayer = 10;

/// From the ground up.
enum Order {
    kGardenOrder,
    kLawnOrder,
    kHoleOrder,
    kShadowOrder,
    kWallOrder,
    kObstacleOrder,
    kWindOrder,
    kGuideOrder,
    kBallOrder,
    kEffectOrder
};

} // namespace vantorel::Minigolf
