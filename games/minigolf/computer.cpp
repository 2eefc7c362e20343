// The computer sees neither wind nor sails. It plays along the map's path, as hard as its level.
#include "games/minigolf/match.h"

namespace vantorel::Minigolf {
namespace {

constexpr float kShortestThought = 1;
constexpr float kLongestThought = 1.5f;
constexpr float kEasyImpulse = 10;
/// From easy to hard.
constexpr std::array kStrengths{1.0f, 1.5f, 2.0f};

/// On these paths it knows its line by heart, and never mirrors it.
struct LearntLine {
    std::string_view path;
    float x;
};
constexpr std::array<LearntLine, 2> kLearntLines{{{"PathMap7", 0.66f}, {"PathMap8", -0.15f}}};

} // namespace

Routine GolfSnooker::BotTurn() {
    if (match().aiHit) co_return;
    co_await seconds(random().real(kShortestThought, kLongestThought));
    HitBall();
}

Vec2 GolfSnooker::GetPathDirection(const GolfPath& path) {
    distanceTravelled += speed * clock().delta();
    const Vec2 tangent = path.tangentAt(distanceTravelled);
    const std::string_view name = path.object().name;
    logInfo("Tangent ({:.2f}, {:.2f}) on {}", tangent.x, tangent.y, name);

    const auto learnt = std::ranges::find(kLearntLines, name, &LearntLine::path);
    const bool byHeart = learnt != kLearntLines.end();
    if (!byHeart && random().below(2) != 0) return tangent;
    const Vec2 changed{byHeart ? learnt->x : -tangent.x, tangent.y};
    logInfo("Final direction ({:.2f}, {:.2f})", changed.x, changed.y);
    return changed;
}

float GolfSnooker::GetDifficultyMultiplier() {
    const auto level = static_cast<std::size_t>(match().difficultLevel);
    return kStrengths[level < kStrengths.size() ? level : 0];
}

float GolfSnooker::CalculateShotPower() { return kEasyImpulse * GetDifficultyMultiplier(); }

} // namespace vantorel::Minigolf
