/*
 * Runs the computer's tank in three steps a frame: the turret may turn towards the red tank, the
 * hull drives along its drift, and the tank is clamped to the field. A routine runs beside the
 * frames and draws `dirction` and `no`; the frames read both, and an edge may reverse `dirction`.
 * The eased heading is kept in `tc`, so each frame builds on the one before. Frames do nothing
 * until the match is on, but the draws do not wait for it.
 */
#include "games/tank/computer.h"

#include "games/tank/match.h"
#include "games/tank/weapons.h"

namespace vantorel::Tank {
namespace {

/// The drift, the speed and the turret's chance all depend on the frame, so the rate is a rule.
constexpr int kFrameRate = 60;
constexpr double kThinkingSeconds = 2;
constexpr float kDriftReach = 0.5f;
// A drift has to be at least 0.37 long to move the tank: (0.37 - 0.3) / 0.7 gives 0.1, which is
// kLeastWay.
constexpr float kDeadzone = 0.3f;
/// A shorter way than this stands still.
constexpr float kLeastWay = 0.1f;
constexpr float kLeastDirection = 1e-5f;

constexpr std::array kTrackingChances{50, 75, 90};

} // namespace

// A level outside the table gets the last chance, 90. So does a negative one, because the cast
// turns it into a huge index.
int AIController::chanceAt(AIDifficulty level) {
    const auto index = static_cast<std::size_t>(level);
    return index < kTrackingChances.size() ? kTrackingChances[index] : kTrackingChances.back();
}

void AIController::onStart() {
    tc = object().get<TankCharacteristics>();
    clock().frameRate = kFrameRate;
    minX = kField.min.x;
    maxX = kField.max.x;
    // Has to be read before the object that carries the level is destroyed below.
    if (AIchecking::instance) GameMode = AIchecking::instance->selectedDifficulty;
    // The routine waits before its first draw, so until then the drift is zero and the roll is 0,
    // which is below every chance in the table.
    start(AIthinking());
    inteligentamount = chanceAt(GameMode);
    destroyObjectOf(AIchecking::instance);
}

Routine AIController::AIthinking() {
    for (;;) {
        co_await seconds(kThinkingSeconds);
        directionchanged = false;
        dirction = {random().real(-kDriftReach, kDriftReach),
                    random().real(-kDriftReach, kDriftReach)};
        no = random().whole(0, 99);
    }
}

Vec2 AIController::ApplyDeadzone(Vec2 input, float deadzone) {
    const float size = length(input);
    if (size < deadzone) return {};
    return size > kLeastDirection ? input / size * ((size - deadzone) / (1 - deadzone)) : Vec2{};
}

Vec2 AIController::InputToDirection(float& targetSpeed, Vec2 smoothInput) {
    // A y of 0 gives 0.5, the mean of the two speeds; a y of 0.4 gives 0.7.
    const float forwardness = clamp01((smoothInput.y + 1) / 2);
    targetSpeed = lerp(tc->BackwardSpeed(), tc->ForwardSpeed(), forwardness);
    tc->Speed = targetSpeed;
    return smoothInput * targetSpeed;
}

void AIController::onFrame() {
    if (!matchIsOn()) return;
    if (no < inteligentamount) track();
    // Once the match is over the tank coasts on, still kept to the field.
    if (!UIManager::Instance().gameIsOver) drive();
    bounce();
}

void AIController::track() {
    const Vec2 toPlayer = playerTransform->position() - rotorTransform->position();
    // An angle of 90 means no turn, as the turret's picture points up at rest. The share turned is
    // 4 / 60 in a frame of 1/60 s at the default speed, and is capped at 1 so that a long frame
    // cannot overshoot.
    const Quat aim = turnAbout(kAxisZ, angleOf(toPlayer) - 90);
    rotorTransform->setRotation(
        glm::slerp(rotorTransform->rotation(), aim, clamp01(rotationSpeed * clock().delta())));

    // It notices the red tank, and the red tank's bullets, but does nothing about either.
    playerInRange =
        distance(playerTransform->position(), object().position()) <= detectionRangePlayer;
    const Form around = Form::circle(detectionRangeBullet, object().position());
    for (Collider* near : overlapping(around, {.layers = bulletLayer})) {
        const auto* bullet = near->object().find<Bullet>();
        if (bullet && bullet->isEnemyBullet != isEnemyBullet) isIdle = false;
    }
}

void AIController::drive() {
    const Vec2 wanted = ApplyDeadzone(dirction, kDeadzone);
    // Too short a way stops the tank at once, while any other is approached by a fixed share of
    // the gap each frame, whatever the frame's length.
    const Vec2 way = length(wanted) < kLeastWay
                         ? Vec2{}
                         : lerp(tc->MovementDirection(), wanted, clamp01(kPhysicsStep));
    tc->setMovementDirection(way);
    float targetSpeed = 0;
    InputToDirection(targetSpeed, tc->MovementDirection());

    const Vec2 heading = tc->MovementDirection();
    Body& body = tc->Rigidbody();
    // A zero heading has no angle, so the hull keeps the way it faces.
    if (length(heading) < kLeastDirection) {
        body.velocity = {};
    } else {
        // In landscape the screen's up is the world's left.
        const float turned = screen().orientation == Orientation::Portrait ? 0 : 90;
        headAlong(object(), heading, kPhysicsStep * kHullTurnRate, turned);
        body.velocity = heading * targetSpeed;
    }
}

// Only one edge a period turns the drift back, so a tank that reaches a corner slides along the
// second edge until its next draw.
void AIController::bounce() {
    if (!collider) return;
    const Rect room = roomFor(*collider);
    const Vec2 place = room.clamp(object().position());
    object().setPosition(place);
    // The exact comparison works because clamping puts the tank on the edge value itself. The
    // eased heading needs about 35 frames to follow a full reversal, and `directionchanged` keeps
    // the drift from flipping again in each of them.
    if ((place.x == room.min.x || place.x == room.max.x) && !directionchanged) {
        dirction.x = -dirction.x;
        directionchanged = true;
        logInfo("x vlae chaned;");
    }
    if ((place.y == room.min.y || place.y == room.max.y) && !directionchanged) {
        dirction.y = -dirction.y;
        directionchanged = true;
        logInfo("y vlaue chnaged");
    }
}

void AIController::SmoothMovement() {
    const Vec2 side = object().right() * (movingRight ? 1.0f : -1.0f);
    Vec2 place =
        moveTowards(object().position(), object().position() + side, moveSpeed * clock().delta());
    place.x = std::clamp(place.x, minX, maxX);
    // Tested after the clamp, so reaching a limit is enough to switch sides for the next call.
    if (place.x >= maxX) movingRight = false;
    if (place.x <= minX) movingRight = true;
    object().setPosition(place);
}

void AIController::MoveAwayFromPlayer() {
    const Vec2 away = normalized(object().position() - playerTransform->position());
    Vec2 place =
        moveTowards(object().position(), object().position() + away, moveSpeed * clock().delta());
    place.x = std::clamp(place.x, minX, maxX);
    object().setPosition(place);
}

void AIController::RotateTurretRaondm() {
    const Quat aim = turnAbout(kAxisZ, ang - 90);
    rotorTransform->setRotation(
        glm::slerp(rotorTransform->rotation(), aim, clamp01(rotationSpeed * clock().delta())));
}

} // namespace vantorel::Tank
