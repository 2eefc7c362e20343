#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/core/math.h"

namespace vantorel {

/// A small seeded generator whose draws are the same on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// A generator of its own for a worker thread, seeded from this one.
    Random fork() { return Random(next()); }

    /// A whole number from 0 up to, not including, `count`; 0 when there is none.
    int below(int count) {
        return count > 0 ? static_cast<int>(next() % static_cast<std::uint64_t>(count)) : 0;
    }
    /// A whole number from `low` to `high`, both included.
    int whole(int low, int high) { return low + below(high - low + 1); }
    /// A real number from 0 up to, not including, 1.
    float unit() { return static_cast<float>(next() >> 40) * 0x1p-24f; }
    /// A real number between `low` and `high`.
    float real(float low, float high) { return lerp(low, high, unit()); }
    /// True with the given probability, from 0 to 1.
    bool chance(float probability) { return unit() < probability; }
    /// A point of the disc of radius 1.
    Vec2 inDisc() {
        const float radius = std::sqrt(unit());
        return direction(real(0, 360)) * radius;
    }

    /// One element of an array, vector or string. An empty one is a fault.
    template <class Items>
    decltype(auto) pick(Items& items) {
        return items.at(static_cast<std::size_t>(below(static_cast<int>(items.size()))));
    }

    template <class Items>
    void shuffle(Items& items) {
        for (int count = static_cast<int>(std::size(items)); count > 1; --count) {
            std::swap(items[below(count)], items[count - 1]);
        }
    }

private:
    // SplitMix64.
    std::uint64_t next() {
        std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
        bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
        return bits ^ bits >> 31;
    }

    std::uint64_t state_;
};

/// The generator of the run. For the main thread only: a worker takes a `fork`.
Random& random();

} // namespace vantorel
