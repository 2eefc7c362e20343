#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/colour.h"
#include "engine/core/math.h"

namespace vantorel {

/// Colours at points from 0 to 1, blended in between: a colour that follows a quantity.
struct Gradient {
    struct Key {
        /// From 0 to 1.
        float at = 0;
        Colour colour;
    };
    /// In rising order of `at`.
    std::vector<Key> keys;

    /// The colour at `t`, which is clamped to the first and last keys; white with no keys.
    Colour at(float t) const {
        if (keys.empty()) return kWhite;
        if (t <= keys.front().at) return keys.front().colour;
        for (std::size_t next = 1; next < keys.size(); ++next) {
            const Key& low = keys[next - 1];
            const Key& high = keys[next];
            if (t > high.at) continue;
            const float span = high.at - low.at;
            return span > 0 ? lerp(low.colour, high.colour, (t - low.at) / span) : high.colour;
        }
        return keys.back().colour;
    }
};

} // namespace vantorel
