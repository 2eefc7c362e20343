#pragma once

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

// Angles are in degrees everywhere, counter-clockwise, with 0 along +x.
namespace vantorel {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;
using glm::distance;
using glm::dot;
using glm::length;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr Vec3 kAxisX{1, 0, 0};
inline constexpr Vec3 kAxisY{0, 1, 0};
inline constexpr Vec3 kAxisZ{0, 0, 1};

constexpr float radians(float degrees) { return degrees * (kPi / 180); }
constexpr float degrees(float radians) { return radians * (180 / kPi); }
constexpr float clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

/// The value a share `t` of the way from `from` to `to`; `t` is not clamped.
template <class T>
constexpr T lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// The nearest whole number; an exact half goes to the even neighbour.
inline int roundToEven(double value) { return static_cast<int>(std::nearbyint(value)); }

/// The unit vector at `angle`.
inline Vec2 direction(float angle) { return {std::cos(radians(angle)), std::sin(radians(angle))}; }

/// The angle of `vector`, from -180 to 180; 0 for the zero vector.
inline float angleOf(Vec2 vector) { return degrees(std::atan2(vector.y, vector.x)); }

/// The shortest turn from one angle to another, from -180 to 180.
inline float turnBetween(float from, float to) { return std::remainder(to - from, 360.0f); }

constexpr float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// `vector` turned a quarter turn counter-clockwise.
constexpr Vec2 perpendicular(Vec2 vector) { return {-vector.y, vector.x}; }

inline Vec2 rotated(Vec2 vector, float angle) {
    const Vec2 turn = direction(angle);
    return vector * turn.x + perpendicular(vector) * turn.y;
}

/// `vector` at length 1, or zero when it is too short to have a direction.
inline Vec2 normalized(Vec2 vector) {
    const float size = length(vector);
    return size > 1e-5f ? vector / size : Vec2{};
}

/// `vector`, shortened to `limit` if it is longer.
inline Vec2 limited(Vec2 vector, float limit) {
    const float size = length(vector);
    return size > limit ? vector * (limit / size) : vector;
}

/// A step of at most `step` from `from` that lands exactly on `to` when it is within reach.
inline Vec2 moveTowards(Vec2 from, Vec2 to, float step) {
    return distance(from, to) <= step ? to : from + limited(to - from, step);
}

inline float moveTowards(float from, float to, float step) {
    return std::abs(to - from) <= step ? to : from + std::copysign(step, to - from);
}

/// `vector` after a bounce off a surface with the unit `normal`.
inline Vec2 reflected(Vec2 vector, Vec2 normal) {
    return vector - 2 * dot(vector, normal) * normal;
}

inline Quat turnAbout(Vec3 axis, float angle) { return glm::angleAxis(radians(angle), axis); }

/// A turn about z, then about x, then about y.
inline Quat euler(float x, float y, float z) {
    return turnAbout(kAxisY, y) * turnAbout(kAxisX, x) * turnAbout(kAxisZ, z);
}

/// An upright rectangle, its edges included.
struct Rect {
    Vec2 min{};
    Vec2 max{};

    static constexpr Rect around(Vec2 centre, Vec2 size) {
        return {centre - size / 2.0f, centre + size / 2.0f};
    }
    constexpr Vec2 size() const { return max - min; }
    constexpr Vec2 centre() const { return (min + max) / 2.0f; }
    /// The point at a share of the width and height: (0, 0) is `min` and (1, 1) is `max`.
    constexpr Vec2 at(Vec2 share) const { return min + size() * share; }
    constexpr Rect grown(float margin) const { return {min - margin, max + margin}; }
    constexpr bool contains(Vec2 point) const { return overlaps({point, point}); }
    constexpr bool overlaps(const Rect& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y &&
               other.min.y <= max.y;
    }
    Vec2 clamp(Vec2 point) const { return glm::min(glm::max(point, min), max); }
    Rect joined(const Rect& other) const {
        return {glm::min(min, other.min), glm::max(max, other.max)};
    }
    bool operator==(const Rect&) const = default;
};

/// Maps one plane onto another: where the two axes and the origin land.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{};

    constexpr Vec2 operator()(Vec2 point) const { return origin + x * point.x + y * point.y; }
    /// Whether the map keeps any area, and so can be undone.
    bool invertible() const { return std::abs(cross(x, y)) > 1e-12f; }
    /// The point that lands on `point`. Only for a map that is `invertible`.
    Vec2 undo(Vec2 point) const {
        return Vec2{cross(point - origin, y), cross(x, point - origin)} / cross(x, y);
    }
    /// How much longer each axis becomes.
    Vec2 stretch() const { return {length(x), length(y)}; }
    bool operator==(const Affine&) const = default;
};

/// A half-line in space; `direction` has length 1.
struct Ray {
    Vec3 origin{};
    Vec3 direction = kAxisZ;
};

} // namespace vantorel
