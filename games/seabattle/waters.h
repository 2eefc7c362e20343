#pragma once

#include "games/seabattle/match.h"

// What lies in the world: each side's sea, dock and fleet.
namespace vantorel::SeaBattle {

struct ShipDesign {
    const char* picture;
    int cells;
    /// From the middle of red's dock.
    Vec2 berth;

    Vec2 size() const { return {1, 1.1f * static_cast<float>(cells) - 0.1f}; }
};

inline constexpr std::array<ShipDesign, 5> kFleet{{{"seabattle/carrier", 5, {-2.45f, 0.72f}},
                                                   {"seabattle/battleship", 4, {3, 0.72f}},
                                                   {"seabattle/cruiser", 3, {-3.55f, -0.72f}},
                                                   {"seabattle/submarine", 3, {0.55f, -0.72f}},
                                                   {"seabattle/patrol_boat", 2, {4.1f, -0.72f}}}};

/// The side of a sea with its rim, and how far its centre lies from the middle of the world.
inline constexpr float kSeaSize = 11.5f;
inline constexpr float kSeaReach = 5.87f;
/// From a sea's centre to its dock's, which is well clear of the cells.
inline constexpr float kDockReach = 7.6f;

void buildCell(Object& cell);

/// Adds a side's sea, dock and fleet, all hidden, and enters them in its navy.
void addWaters(Scene& scene, Side side, const Navy& navy);

} // namespace vantorel::SeaBattle
