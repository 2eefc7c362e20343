#pragma once

#include "games/sheepfight/manager.h"

namespace vantorel::sheepfight {

/// How the computer picks the lane for its next sheep, at each level.

/// Where white has more sheep waiting or walking from a lane's start than black, the last such
/// lane; otherwise none.
std::optional<int> normalLane(const std::array<int, kLanes>& whiteSheep,
                              const std::array<int, kLanes>& blackSheep);

/// Weighs the sheep that have set off. With the sheep of `kind` added, black's running total over
/// the lanes looks for the last lane that white leads by no more than it can make up; failing
/// that, the last lane that black already holds.
std::optional<int> hardLane(int kind, const GameManager_SheepFight::Weights& white,
                            const GameManager_SheepFight::Weights& black);

/// The kind of the computer's next sheep. Harder levels send heavier sheep more often.
int nextKind(Difulty level, Random& dice);

/// The weight that the computer reckons a kind to have.
int reckonedWeight(int kind);

} // namespace vantorel::sheepfight
