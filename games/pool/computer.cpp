// The computer's side of the cue. It drives the cue ball straight at a ball's centre, always
// equally hard, whatever lies in the way.
#include "games/pool/cue.h"
#include "games/pool/match.h"

namespace vantorel::pool {
namespace {

constexpr float kShortestThought = 0.5f;
constexpr float kLongestThought = 1.5f;
constexpr float kImpulse = 12;

/// What a level picks by nearness. The rest it picks at random.
struct Skill {
    bool nearestRed = false;
    bool nearestPocketForRed = false;
    bool nearestPocketForBlack = false;
};

constexpr std::array<Skill, 3> kSkills{{
    {},
    {.nearestPocketForRed = true},
    {.nearestRed = true, .nearestPocketForRed = true, .nearestPocketForBlack = true},
}};

/// The first of those nearest to `point`, or else any.
Ref<Object> choose(const std::vector<Ref<Object>>& candidates, bool nearest, Vec2 point) {
    if (!nearest) return random().pick(candidates);
    return *std::ranges::min_element(candidates, {}, [point](const Ref<Object>& candidate) {
        return distance(candidate->position(), point);
    });
}

} // namespace

Routine Pool_Snooker2D::BotTurn() {
    if (Pool_GameManager::Instance->aiHit) co_return;
    const float thought = random().real(kShortestThought, kLongestThought);
    logInfo("This called {}", thought);
    co_await seconds(thought);
    logInfo("This called after {}", thought);
    chooseTarget(Pool_GameManager::Instance->difficulty);
    HitBall();
}

void Pool_Snooker2D::chooseTarget(int level) {
    const Skill& skill = kSkills.at(static_cast<std::size_t>(level));
    std::vector<Ref<Object>> reds = RedBalls;
    std::erase_if(reds, [](const Ref<Object>& ball) { return !ball->active(); });
    closestRedBall =
        reds.empty() ? blackBall : choose(reds, skill.nearestRed, whiteBall->position());
    closestPocketB =
        choose(Pockets, reds.empty() ? skill.nearestPocketForBlack : skill.nearestPocketForRed,
               closestRedBall->position());
}

void Pool_Snooker2D::strikeAtTarget() {
    if (std::exchange(Pool_GameManager::Instance->aiHit, true)) return;
    const Vec2 toTarget = normalized(closestRedBall->position() - whiteBall->position());
    const Vec2 toPocket = normalized(closestPocketB->position() - closestRedBall->position());
    // The angle of the cut only turns the cue ball on its spot; it does not change the line.
    whiteBall->turn(std::abs(angleOf({dot(toTarget, toPocket), cross(toTarget, toPocket)})));
    strike(toTarget * kImpulse);
}

} // namespace vantorel::pool
