#pragma once

#include "engine/engine.h"

namespace vantorel::Minigolf {

/// The middle line of a wall, counter-clockwise.
using Outline = std::vector<Vec2>;

struct Toadstool {
    Vec2 at{};
    float radius = 0;
};

/// Leave more than a ball's width between its sails' tips and anything else.
struct Windmill {
    Vec2 at{};
    int sails = 0;
    float reach = 0;
    /// In degrees a second.
    float speed = 0;
};

/// Scenery, which the ball never meets.
struct Prop {
    const char* picture = nullptr;
    Vec2 at{};
    float size = 0;
};

/// The plan of one map. It is the same from both ends, either mirrored or turned half round.
struct Course {
    const char* name = nullptr;
    const char* pathName = nullptr;
    /// No level line crosses it more than twice, so that each mown stripe is one piece.
    Outline wall;
    std::vector<Outline> flowerBeds;
    std::vector<Toadstool> toadstools;
    std::vector<Windmill> windmills;
    std::vector<Prop> props;
    /// A shot from blue's end at this point holes out, if it is hard enough and wind and sails let
    /// it.
    Vec2 mark{};
};

/// The gentlest first.
std::vector<Course> courses();

} // namespace vantorel::Minigolf
