#include "games/tabletennis/computer.h"

#include "games/common/ai_checking.h"
#include "games/tabletennis/ball.h"

namespace vantorel::tabletennis {
namespace {

/// In a hundred, for easy, normal and hard.
constexpr std::array kTrackingChances{35, 50, 100};
constexpr int kHighestRoll = 99;
constexpr double kRollSeconds = 5;
constexpr float kNetY = 1.4f;
constexpr float kRetreatY = 10;

} // namespace

void Player3_TableTenies::onStart() {
    Paddle::onStart();
    if (!AIchecking::instance->AI) return;
    start(BotThinking());
    start(Aiset());
}

void Player3_TableTenies::move() {
    if (!AIchecking::instance->AI) return Paddle::move();
    const auto level = static_cast<std::size_t>(AIchecking::instance->selectedDifficulty);
    if (level >= kTrackingChances.size()) return;
    object().setPosition(stepTowards(placeFor(randomnumber < kTrackingChances[level])));
}

// It goes to meet a ball that is its to play, though only down the middle while it is not paying
// attention. Otherwise it backs away, in line with the ball.
Vec2 Player3_TableTenies::placeFor(bool tracking) const {
    const Vec2 ball = puck->position();
    const bool coming = ball.y > 0 && puck->get<Ball_TableTenies>().playerredturn;
    if (!coming) return {ball.x, kRetreatY};
    return {tracking ? ball.x : 0, playerBoundary.clamp(ball).y};
}

Vec2 Player3_TableTenies::stepTowards(Vec2 target) const {
    return moveTowards(object().position(), target, movementSpeed * clock().delta());
}

Routine Player3_TableTenies::BotThinking() {
    for (;;) {
        rb->moveTo(stepTowards({puck->position().x, kNetY}));
        co_await nextFrame();
    }
}

Routine Player3_TableTenies::Aiset() {
    for (;;) {
        co_await seconds(kRollSeconds);
        randomnumber = random().whole(0, kHighestRoll);
    }
}

Routine Player3_TableTenies::botthinking() {
    constexpr double kInterval = 0.1;
    constexpr float kFarthestY = 11;
    for (;;) {
        const float wander = random().real(-0.5f, 0.51f);
        co_await seconds(kInterval);
        const float y = std::clamp(object().position().y + wander, kNetY, kFarthestY);
        object().setPosition(Vec2{puck->position().x, y});
    }
}

} // namespace vantorel::tabletennis
