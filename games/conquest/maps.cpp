#include "games/conquest/maps.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace vantorel::conquest {
namespace {

/// A place on red's half of a map, and what stands there. Its twin on blue's half is the same
/// turned half round, with red's holdings blue's.
struct Seed {
    Vec2 at;
    Holder holder = Holder::Neutral;
    int troops = 0;
    /// Water: no country is drawn there, and the coast runs round it.
    bool sea = false;
};

constexpr float kChamfer = 0.8f;
/// How far a border bends out of true, as a share of its length.
constexpr float kBorderBend = 0.16f;

std::vector<Vec2> landOutline() {
    const Vec2 h = kLandHalfSize;
    return {{-h.x + kChamfer, -h.y}, {h.x - kChamfer, -h.y}, {h.x, -h.y + kChamfer},
            {h.x, h.y - kChamfer},   {h.x - kChamfer, h.y},  {-h.x + kChamfer, h.y},
            {-h.x, h.y - kChamfer},  {-h.x, -h.y + kChamfer}};
}

/// The part of a convex polygon on the near side of the line `normal` . p = `limit`.
std::vector<Vec2> clip(const std::vector<Vec2>& polygon, Vec2 normal, float limit) {
    std::vector<Vec2> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i];
        const Vec2 b = polygon[(i + 1) % polygon.size()];
        const float da = glm::dot(normal, a) - limit;
        const float db = glm::dot(normal, b) - limit;
        if (da <= 0) kept.push_back(a);
        if ((da < 0) != (db < 0) && da != db) kept.push_back(lerp(a, b, da / (da - db)));
    }
    return kept;
}

/// The land nearer to `seeds[index]` than to any other seed.
std::vector<Vec2> cellOf(const std::vector<Seed>& seeds, std::size_t index) {
    std::vector<Vec2> cell = landOutline();
    const Vec2 own = seeds[index].at;
    for (std::size_t other = 0; other < seeds.size(); ++other) {
        if (other == index) continue;
        const Vec2 them = seeds[other].at;
        cell = clip(cell, them - own, (glm::dot(them, them) - glm::dot(own, own)) / 2);
    }
    return cell;
}

/// A number from -1 to 1 that belongs to a border, whichever of its two countries asks.
float bendOf(Vec2 a, Vec2 b) {
    const auto key = [](Vec2 p) {
        return static_cast<std::uint32_t>(std::lround(p.x * 1000) * 73856093 ^
                                          std::lround(p.y * 1000) * 19349663);
    };
    std::uint32_t mixed = (key(a) ^ key(b)) * 2654435761u;
    mixed ^= mixed >> 15;
    return static_cast<float>(mixed % 2001) / 1000.0f - 1;
}

/// Bends each border of a cell at its middle, by the same amount for both countries that share
/// it, so that the countries still fit together.
std::vector<Vec2> bend(const std::vector<Vec2>& cell) {
    std::vector<Vec2> bent;
    for (std::size_t i = 0; i < cell.size(); ++i) {
        const Vec2 a = cell[i];
        const Vec2 b = cell[(i + 1) % cell.size()];
        bent.push_back(a);
        const Vec2 along = b - a;
        const float length = glm::length(along);
        if (length < 0.4f) continue;
        // The same side for both neighbours: from the lesser end of the border to the greater.
        const bool forward = a.x < b.x || (a.x == b.x && a.y < b.y);
        const Vec2 across = Vec2{-along.y, along.x} / length * (forward ? 1.0f : -1.0f);
        bent.push_back((a + b) / 2.0f + across * (bendOf(a, b) * kBorderBend * length));
    }
    return bent;
}

Vec2 centroidOf(const std::vector<Vec2>& polygon) {
    float area = 0;
    Vec2 sum{};
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i];
        const Vec2 b = polygon[(i + 1) % polygon.size()];
        const float cross = a.x * b.y - b.x * a.y;
        area += cross;
        sum += (a + b) * cross;
    }
    return area != 0 ? sum / (3 * area) : polygon.front();
}

Holder twinOf(Holder holder) {
    if (holder == Holder::Red) return Holder::Blue;
    if (holder == Holder::Blue) return Holder::Red;
    return Holder::Neutral;
}

/// Red's half given, blue's made from it; a seed at the very middle stands once.
MapLayout layout(std::string name, const std::vector<Seed>& half) {
    std::vector<Seed> seeds = half;
    for (const Seed& seed : half) {
        if (glm::length(seed.at) < 1e-3f) continue;
        seeds.push_back({-seed.at, twinOf(seed.holder), seed.troops, seed.sea});
    }
    MapLayout map{.name = std::move(name), .coast = landOutline()};
    const auto add = [&](Holder holder) {
        for (std::size_t index = 0; index < seeds.size(); ++index) {
            const Seed& seed = seeds[index];
            if (seed.sea || seed.holder != holder) continue;
            std::vector<Vec2> outline = bend(cellOf(seeds, index));
            const Vec2 centre = centroidOf(outline);
            for (Vec2& point : outline) point -= centre;
            map.territories.push_back({std::move(outline), centre, holder, seed.troops,
                                       holder == Holder::Neutral ? kLandHold : kHomeHold});
        }
    };
    add(Holder::Red);
    add(Holder::Blue);
    add(Holder::Neutral);
    return map;
}

constexpr Holder kRed = Holder::Red;
constexpr Holder kFree = Holder::Neutral;

} // namespace

const std::vector<MapLayout>& maps() {
    static const std::vector<MapLayout> all{
        layout("Highlands", {{{0.1f, -3.0f}, kRed, 10},
                             {{-1.6f, -2.5f}, kFree, 5},
                             {{1.7f, -2.3f}, kFree, 8},
                             {{-1.3f, -0.9f}, kFree, 4},
                             {{0.9f, -1.1f}, kFree, 6},
                             {{2.0f, -0.2f}, kFree, 9}}),
        layout("Islands", {{{-0.9f, -3.0f}, kRed, 10},
                           {{1.2f, -2.9f}, kFree, 3},
                           {{0.2f, -1.9f}, kFree, 0, true},
                           {{-1.9f, -1.3f}, kFree, 6},
                           {{1.7f, -1.2f}, kFree, 7},
                           {{0.0f, -0.6f}, kFree, 0, true},
                           {{0.0f, 0.0f}, kFree, 12}}),
        layout("River", {{{0.0f, -3.1f}, kRed, 10},
                         {{-1.8f, -2.4f}, kFree, 4},
                         {{1.8f, -2.2f}, kFree, 4},
                         {{-0.6f, -1.5f}, kFree, 7},
                         {{1.1f, -1.0f}, kFree, 8},
                         {{-1.0f, -0.15f}, kFree, 0, true},
                         {{-2.2f, -0.1f}, kFree, 10}}),
        layout("Crown", {{{-1.2f, -3.2f}, kRed, 10},
                         {{1.2f, -3.0f}, kFree, 3},
                         {{-2.0f, -1.6f}, kFree, 6},
                         {{0.0f, -1.7f}, kFree, 8},
                         {{1.9f, -1.3f}, kFree, 2},
                         {{-0.8f, -0.4f}, kFree, 9}}),
        layout("Lakes", {{{0.0f, -3.2f}, kRed, 10},
                         {{-1.7f, -2.6f}, kFree, 6},
                         {{1.7f, -2.6f}, kFree, 6},
                         {{0.0f, -1.8f}, kFree, 0, true},
                         {{-1.9f, -0.8f}, kFree, 8},
                         {{1.9f, -0.9f}, kFree, 3},
                         {{0.0f, 0.0f}, kFree, 0, true}}),
    };
    return all;
}

} // namespace vantorel::conquest
