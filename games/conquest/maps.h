#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace vantorel::conquest {

/// Who holds a country when its map comes in.
enum class Holder { Neutral, Red, Blue };

/// One country of a map, as the map is drawn: its outline and what it holds.
struct Territory {
    /// Counter-clockwise, round `centre`, in the map's own units.
    std::vector<Vec2> outline;
    Vec2 centre{};
    Holder holder = Holder::Neutral;
    int troops = 10;
    /// The most troops it grows to once it is someone's.
    int hold = 50;
};

/// A side's first country holds fewer troops than the land it takes, so that a side has to go out
/// to grow strong, and one that stays at home can be overrun.
inline constexpr int kHomeHold = 40;
inline constexpr int kLandHold = 50;

struct MapLayout {
    std::string name;
    /// Red's first country comes first, then blue's, then the neutral ones.
    std::vector<Territory> territories;
    /// The coast round the whole land, for its shadow.
    std::vector<Vec2> coast;
};

/// Half the width and the height of the land of every map.
inline constexpr Vec2 kLandHalfSize{2.55f, 3.9f};

/// The maps of the game. Each is the same for both sides turned half round, so neither starts
/// nearer the other's heart or richer in neighbours.
const std::vector<MapLayout>& maps();

} // namespace vantorel::conquest
