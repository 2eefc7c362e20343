#pragma once

#include "shell/shell.h"

// What the pieces of the battle share.
namespace vantorel::Tank {

/// Red is a person; blue is a second person or the computer.
enum class PlayerType : std::int32_t { Player, Enemy };

/// Each tank has a layer of its own, so that a bullet knows its target by the layer.
inline constexpr int kRedTankLayer = 8;
inline constexpr int kBlueTankLayer = 9;
inline constexpr int kBulletLayer = 10;

inline constexpr int layerOf(Side side) {
    return side == Side::Red ? kRedTankLayer : kBlueTankLayer;
}

/// Rocks carry this tag, and stop bullets.
inline const Tag kObstacleTag{"Obstacle"};
inline const Tag kBulletTag{"Bullet"};

/// The guns and the computer wait for the countdown; the tanks do not.
inline bool matchIsOn() { return Timer_Counter::instance->GameStart; }

/// The field that the tanks drive on and the shells fly over, in the middle of the screen: each
/// player's sticks and score lie on the bank beyond its own end.
inline constexpr Rect kField{{-3, -3.75f}, {3, 3.75f}};

/// The field, less half the collider's upright box on each side: where the collider's object may
/// stand without any of it leaving the field.
inline Rect roomFor(const Collider& collider) {
    const Vec2 half = collider.bounds().size() / 2.0f;
    return {kField.min + half, kField.max - half};
}

} // namespace vantorel::Tank
