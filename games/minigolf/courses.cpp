#include "games/minigolf/courses.h"

#include "games/minigolf/layout.h"

namespace vantorel::Minigolf {
namespace {

/// The wall behind each end.
constexpr float kBack = 6.8f;

constexpr const char* kBush = "minigolf/bush";
constexpr const char* kFlowers = "minigolf/flowers";
constexpr const char* kPond = "minigolf/pond";

/// Turns each corner into a curve that begins up to `ease` before it.
Outline rounded(const Outline& corners, float ease) {
    constexpr int kSteps = 8;
    // Two curves on one side must not meet.
    constexpr float kMostOfASide = 0.48f;
    Outline outline;
    for (std::size_t i = 0, count = corners.size(); i < count; ++i) {
        const Vec2 corner = corners[i];
        const auto towards = [&](Vec2 next) {
            return corner + limited((next - corner) * kMostOfASide, ease);
        };
        const Vec2 from = towards(corners[(i + count - 1) % count]);
        const Vec2 to = towards(corners[(i + 1) % count]);
        for (int step = 0; step <= kSteps; ++step) {
            const float t = static_cast<float>(step) / kSteps;
            outline.push_back(lerp(lerp(from, corner, t), lerp(corner, to, t), t));
        }
    }
    return outline;
}

/// Completes red's half of a wall, given from left to right, with its mirror image.
Outline mirrored(Outline half) {
    for (std::size_t i = half.size(); i-- > 0;) {
        if (half[i].y != 0) half.emplace_back(half[i].x, -half[i].y);
    }
    return half;
}

/// Completes the right half of a wall with the same turned half round.
Outline turned(Outline half) {
    for (std::size_t i = 0, count = half.size(); i < count; ++i) half.push_back(-half[i]);
    return half;
}

Outline oval(Vec2 radii) {
    constexpr int kSides = 96;
    Outline outline = arc({}, 1, 0, 360, kSides);
    outline.pop_back();
    for (Vec2& point : outline) point *= radii;
    return outline;
}

} // namespace

std::vector<Course> courses() {
    return {
        // An open gate: straight through will do.
        {.name = "GateNoWind",
         .pathName = "PathMap1",
         .wall = rounded(
             mirrored(
                 {{-1.9f, -1.7f}, {-4, -3.4f}, {-4, -kBack}, {4, -kBack}, {4, -3.2f}, {0.9f, 0}}),
             1.2f),
         .props = {{kBush, {-3.8f, 0.3f}, 2.4f},
                   {kFlowers, {-4.5f, -1.6f}, 1.1f},
                   {kPond, {4, 0}, 2.6f}},
         .mark = {-1.42f, 0.12f}},
        // A flower bed in the way: bank off either side. The computer goes the long way round.
        {.name = "Diamond",
         .pathName = "PathMap2",
         .wall = rounded(mirrored({{-4.1f, -3.2f}, {-1.9f, -kBack}, {1.9f, -kBack}, {4.1f, -3.2f}}),
                         0.9f),
         .flowerBeds = {rounded(turned({{0, -2.4f}, {2.1f, 0}}), 0.6f)},
         .props = {{kBush, {0, 0}, 1.9f},
                   {kBush, {4.4f, -5.9f}, 1.7f},
                   {kBush, {-4.4f, 5.9f}, 1.7f}},
         .mark = {1.87f, 5.4f}},
        // Bank round the great mill, between two of its sails.
        {.name = "Mill",
         .pathName = "PathMap3",
         .wall = rounded(mirrored({{-4.4f, -2},
                                   {-2.2f, -3.9f},
                                   {-2.2f, -kBack},
                                   {2.2f, -kBack},
                                   {2.2f, -3.9f},
                                   {4.4f, -2}}),
                         1.2f),
         .windmills = {{.sails = 4, .reach = 3, .speed = 40}},
         .props = {{kPond, {-4, -5.2f}, 2.4f},
                   {kBush, {4, 5.2f}, 2.1f},
                   {kFlowers, {3.8f, -5}, 1.3f},
                   {kFlowers, {-3.8f, 5}, 1.3f}},
         .mark = {-3.92f, 0.12f}},
        // Two banks, and too long for a gentle shot.
        {.name = "ZigzagNoWind",
         .pathName = "PathMap4",
         .wall = rounded(
             turned({{3.5f, -kBack}, {3.5f, -4.3f}, {-1.1f, -2.35f}, {3.5f, -0.3f}, {3.5f, kBack}}),
             1.2f),
         .props = {{kBush, {3.3f, -2.35f}, 2},
                   {kBush, {-3.3f, 2.35f}, 2},
                   {kFlowers, {4.6f, 2.6f}, 1.1f},
                   {kFlowers, {-4.6f, -2.6f}, 1.1f}},
         .mark = {3.02f, 2.47f}},
        // Only the left bank is clear.
        {.name = "Toadstools",
         .pathName = "PathMap5",
         .wall = rounded(mirrored({{-4.3f, -kBack}, {4.3f, -kBack}}), 2.6f),
         .toadstools = {{{0, 1.9f}, 0.65f},
                        {{0, -1.9f}, 0.65f},
                        {{-1.6f, 0}, 0.55f},
                        {{1.8f, 0}, 0.75f},
                        {{2.3f, 2.5f}, 0.5f},
                        {{2.3f, -2.5f}, 0.5f},
                        {{-2.6f, 4.3f}, 0.45f},
                        {{-2.6f, -4.3f}, 0.45f}},
         .mark = {-3.82f, 0.12f}},
        // Straight down the middle, when both mills let you.
        {.name = "TwinMills",
         .pathName = "PathMap6",
         .wall = rounded(turned({{2, -kBack}, {2, -2}, {4.4f, 0}, {4.4f, 4}, {2, kBack}}), 1.2f),
         .windmills = {{.at = {1.3f, 1.9f}, .sails = 2, .reach = 1.9f, .speed = 90},
                       {.at = {-1.3f, -1.9f}, .sails = 2, .reach = 1.9f, .speed = 70}},
         .props = {{kPond, {3.9f, -4}, 2.5f}, {kBush, {-3.9f, 4}, 2.2f}},
         .mark = kRedEnd},
        // Round the pond, off the far wall.
        {.name = "Horseshoe",
         .pathName = "PathMap7",
         .wall = rounded(
             mirrored({{1.2f, -1.4f}, {-4.2f, -2.7f}, {-4.2f, -kBack}, {2, -kBack}, {4.51f, -3}}),
             1.4f),
         .props = {{kPond, {-1.5f, 0}, 2.9f}, {kBush, {-4.2f, 0}, 2}},
         .mark = {4.03f, 0.12f}},
        // The ends are the oval's foci, so any bank that gets past the middle comes to the hole.
        {.name = "Oval",
         .pathName = "PathMap8",
         .wall = oval({4.68f, 6.78f}),
         .toadstools = {{{0, 0}, 0.36f}},
         .windmills = {{.at = {-2.4f, 0}, .sails = 3, .reach = 1.4f, .speed = 110},
                       {.at = {2.4f, 0}, .sails = 3, .reach = 1.4f, .speed = 110}},
         .props = {{kFlowers, {4.4f, -5.8f}, 1.3f}, {kFlowers, {-4.4f, 5.8f}, 1.3f}},
         .mark = {-1.6f, -5.85f}},
    };
}

} // namespace vantorel::Minigolf
