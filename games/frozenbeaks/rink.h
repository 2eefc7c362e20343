#pragma once

#include "shell/shell.h"

// What the pieces of the race share.
namespace vantorel::frozenbeaks {

/// The names that tell the penguins apart: scores and contacts go by them.
inline constexpr const char* kPlayer1 = "Player1";
inline constexpr const char* kPlayer2 = "Player2";

inline const Tag kFishTag{"Fish"};
inline const Tag kWallTag{"Wall"};
inline const Tag kHoleTag{"IceHole"};

/// The screen's edge walls lie on this layer, which the computer's look-out ray sees alone.
inline constexpr int kWallLayer = 8;

/// The ice, in the middle of the screen, with a snow bank at each end on which that player's stick
/// and score lie. Penguins go off its edges and fish land on it.
inline constexpr Rect kRink{{-4.05f, -4.9f}, {4.05f, 4.9f}};

/// A direction shorter than this counts as none.
inline constexpr float kLeastDirection = 1e-5f;

/// The unit vector along `vector`, or zero for one too short to have a direction.
inline Vec2 directionOf(Vec2 vector) {
    return length(vector) > kLeastDirection ? vector / length(vector) : Vec2{};
}

/// Turns a penguin, whose picture faces up, to head along `direction`.
inline void headAlong(Object& penguin, Vec2 direction) {
    penguin.setAngle(degrees(std::atan2(direction.y, direction.x)) - 90);
}

/// `direction` mirrored off a surface whose normal is the unit vector `normal`.
inline Vec2 reflected(Vec2 direction, Vec2 normal) {
    return direction - 2 * dot(direction, normal) * normal;
}

/// Whether an object is one of the two penguins.
inline bool isPenguin(const Object& object) {
    return object.name.find("Player") != std::string::npos;
}

/// A fall: seconds into the middle of the hole and down it. The penguin then comes back from this
/// far beyond the middle of its own end of the screen.
inline constexpr double kToHoleSeconds = 0.3;
inline constexpr double kSinkSeconds = 1.5;
inline constexpr float kReturnDistance = 10;

/// The penguins' animator: its states and what moves it between them.
namespace animation {
inline constexpr const char* kWalk = "Walk";
inline constexpr const char* kIdle = "idle";
inline constexpr const char* kSlide = "Slide";
inline constexpr const char* kFall = "Fall";
inline constexpr const char* kWin = "Win";
} // namespace animation

} // namespace vantorel::frozenbeaks
