/*
 * Drives what disturbs or decorates a shot: a trigger that pushes balls, streaks that show the
 * wind, and obstacles that spin. Streaks are found by their tag and not kept in a list, so moving
 * and clearing them reaches each tagged object in the scene.
 */
#include "games/minigolf/hazards.h"

#include "games/minigolf/layout.h"

namespace vantorel::Minigolf {
namespace {

constexpr double kGustSeconds = 15;
constexpr double kStreakSeconds = 5;

} // namespace

Routine WindZone::WindDisable() {
    co_await seconds(kGustSeconds);
    object().setActive(false);
    logInfo("Wind Disabled");
}

void WindZone::onTriggerStay(Collider& other) {
    if (other.object().tag != kBallTag || !other.body()) return;
    // Normalizing leaves the strength alone to set the push: directions {1, 0} and {5, 0} act
    // alike.
    other.body()->addForce(normalized(windDirection) * windStrength);
}

Routine WindEffectInstantiate::blow() {
    while (running()) {
        const Rect area{spawnPoints[0]->localPosition(), spawnPoints[1]->localPosition()};
        const Vec2 place = area.at({random().unit(), random().unit()});
        destroy(scene().spawn(windEffectPrefab, {.name = "Streak", .tag = kStreakTag, .at = place}),
                kStreakSeconds);
        co_await seconds(random().real(spawnIntervalMin, spawnIntervalMax));
    }
}

void WindEffectInstantiate::onFrame() {
    for (Object* streak : scene().findAllTagged(kStreakTag))
        streak->move(streak->right() * movementSpeed * clock().delta());
}

void WindEffectInstantiate::onDisable() {
    for (Object* streak : scene().findAllTagged(kStreakTag)) destroy(*streak);
}

void RotateGolfObstacle::onEnable() {
    // The flipped sign stays in the field, so a later enabling may flip it back.
    if (random().chance(0.5f)) rotationSpeed = -rotationSpeed;
    object().turn(rotationSpeed * clock().delta());
    object().get<Body>().spin = rotationSpeed;
}

} // namespace vantorel::Minigolf
