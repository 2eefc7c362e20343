#pragma once

#include <cstdint>

namespace vantorel {

/// Red, green, blue and opacity, each from 0 to 1.
struct Colour {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr Colour withAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// The colour a share of the way to white.
    constexpr Colour lighter(float share) const {
        return *this + (Colour{1, 1, 1, a} - *this) * share;
    }
    /// The colour a share of the way to black.
    constexpr Colour darker(float share) const {
        return *this + (Colour{0, 0, 0, a} - *this) * share;
    }

    constexpr Colour operator+(Colour o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Colour operator-(Colour o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Colour operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    bool operator==(const Colour&) const = default;
};

/// The opaque colour written as 0xRRGGBB.
constexpr Colour rgb(std::uint32_t hex) {
    const auto channel = [hex](int shift) { return static_cast<float>(hex >> shift & 0xFF) / 255; };
    return {channel(16), channel(8), channel(0), 1};
}

inline constexpr Colour kWhite{1, 1, 1, 1};
inline constexpr Colour kBlack{0, 0, 0, 1};
inline constexpr Colour kClear{1, 1, 1, 0};

} // namespace vantorel
