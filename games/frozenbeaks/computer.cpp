/*
 * Plays the computer's penguin through a timed decision loop, with physics carrying it between
 * decisions. A decision sets a velocity, either a slide at a fish or a slow amble, and a slide
 * then holds off further decisions until its time runs out. Contacts and triggers act in between:
 * walls reflect the remembered heading, another penguin sets it ambling, and the hole starts a
 * scripted fall. The fall takes control through canMove and falling_ and gives it back when the
 * penguin is at its starting place.
 */
#include "games/frozenbeaks/computer.h"

#include "games/frozenbeaks/match.h"

namespace vantorel::frozenbeaks {
namespace {

constexpr double kFirstDecisionSeconds = 1;
/// For a level that the table does not know.
constexpr float kUnknownLevelSeconds = 1;
/// Fish this near the hole are still on their way out of it.
constexpr float kInTheHole = 0.2f;
/// How nearly straight ahead the hole must lie to be steered round: within about 37 degrees.
constexpr float kHoleAhead = 0.8f;
/// Far enough to reach any wall.
constexpr float kLookOut = 1000;
constexpr float kAmbleSpeed = 1;
constexpr double kResetLockSeconds = 2;

constexpr double kReturnSeconds = 2;

using Level = FrozenBeaks_BotController::Level;
// Indexed by the difficulty's number, as are the speeds in onStart, so the order of the rows
// matters.
constexpr std::array<Level, 3> kLevels{{
    {.fewestSeconds = 3, .mostSeconds = 4, .aimError = 0.5f, .avoidsHole = false},
    {.fewestSeconds = 1, .mostSeconds = 2, .aimError = 0.2f, .avoidsHole = true},
    {.fewestSeconds = 0.5f, .mostSeconds = 0.9f, .aimError = 0.05f, .avoidsHole = true},
}};

} // namespace

// Null for a level outside the table. Callers then decide once a second, aim without error and do
// not steer round the hole.
const Level* FrozenBeaks_BotController::levelOf(int level) {
    return level >= 0 && level < std::ssize(kLevels) ? &kLevels[static_cast<std::size_t>(level)]
                                                     : nullptr;
}

int FrozenBeaks_BotController::level() const {
    return static_cast<int>(FrozenBeaks_Manager::Instance->CurrentDifficultyLevel);
}

void FrozenBeaks_BotController::onStart() {
    // The starting pose is kept because fall() shrinks and moves the penguin and must put it back.
    initialPosition = object().position3();
    initialScale = object().scale();
    initialRotation = object().rotation();
    canMove = true;
    rb = object().get<Body>();
    const std::array speeds{moveSpeedEasy, moveSpeedNormal, moveSpeedHard};
    const int chosen = level();
    if (chosen >= 0 && chosen < std::ssize(speeds))
        moveSpeed = speeds[static_cast<std::size_t>(chosen)];
    playerInHole = false;
    start(PlayAsBot());
}

Routine FrozenBeaks_BotController::PlayAsBot() {
    co_await seconds(kFirstDecisionSeconds);
    while (true) {
        // Looked at only when a decision is due, so the penguin may move on for the rest of the
        // current delay after the match ends. The loop then finishes for good.
        if (FrozenBeaks_Manager::Instance->isGameComplete) {
            rb->velocity = {};
            co_return;
        }
        MoveBot();
        co_await seconds(GetDecisionDelay());
    }
}

void FrozenBeaks_BotController::MoveBot() {
    if (!canMove || playerInHole) {
        rb->velocity = {};
        return;
    }
    // A slide is not re-aimed. On Hard a decision comes at least every 0.9 s, but with the default
    // four-second slide those that fall within it change nothing.
    if (isSliding) return;
    if (const Object* fish = FindNearestFish()) {
        MoveTowardsNearestFish(*fish);
    } else {
        WalkRandomly();
    }
}

float FrozenBeaks_BotController::GetDecisionDelay() {
    const Level* table = levelOf(level());
    return table ? random().real(table->fewestSeconds, table->mostSeconds) : kUnknownLevelSeconds;
}

Object* FrozenBeaks_BotController::FindNearestFish() const {
    const Vec2 hole = holePosition->position();
    const Vec2 here = object().position();
    Object* nearest = nullptr;
    float best = 0;
    for (Object* fish : scene().findAllTagged(kFishTag)) {
        if (distance(fish->position(), hole) <= kInTheHole) continue;
        const float away = distance(fish->position(), here);
        // The first fish found is taken whatever its distance, and on a tie the earlier one stays.
        // With no fish outside the hole the result is null and the penguin ambles.
        if (!nearest || away < best) {
            nearest = fish;
            best = away;
        }
    }
    return nearest;
}

void FrozenBeaks_BotController::MoveTowardsNearestFish(const Object& fish) {
    Vec2 direction = directionOf(fish.position() - object().position());
    const Level* table = levelOf(level());
    if (table && table->avoidsHole) direction = AvoidHole(direction, fish.position());
    // Added last, so the error also spoils a turn away from the hole. The sum is not brought back
    // to unit length, so it alters speed as well as aim: on Easy, (1, 0) with an error of (0.5,
    // 0.5) becomes (1.5, 0.5), which is about 4.7 units a second at a speed of 3.
    direction = ApplyOffset(direction);

    animator->setTrigger(animation::kWalk);
    animator->setFlag(animation::kSlide, true);
    trail->emitting = true;
    headAlong(object(), direction);
    rb->velocity = direction * moveSpeed;
    slideTimer = 0;
    isSliding = true;
    // Wall bounces work from this value, not from the body's velocity, so whatever sets a new
    // heading must store it here too.
    lastDirection = direction;
}

Vec2 FrozenBeaks_BotController::AvoidHole(Vec2 direction, Vec2 targetPosition) const {
    const Vec2 here = object().position();
    const Vec2 hole = holePosition->position();
    const Vec2 toHole = directionOf(hole - here);
    // Both directions have unit length, so the dot product is the cosine of the angle between
    // them. With the fish 5 away and the hole 3 away, a hole 30 degrees off the line (0.87) causes
    // a turn, and one 45 degrees off (0.71) does not.
    if (distance(here, hole) >= distance(here, targetPosition) ||
        dot(direction, toHole) <= kHoleAhead)
        return direction;
    // The sign of the cross product tells the side: heading (1, 0) with the hole towards (0.9,
    // 0.44) gives 0.44, so the hole is on the left.
    const bool holeOnTheLeft = direction.x * toHole.y - direction.y * toHole.x > 0;
    const Vec2 aside = holeOnTheLeft ? perpendicular(direction) : -perpendicular(direction);
    const auto wall = castRay(here, aside, kLookOut, {.layers = maskOf(kWallLayer)});
    return wall ? directionOf(wall->point - here) : aside;
}

Vec2 FrozenBeaks_BotController::ApplyOffset(Vec2 direction) {
    const Level* table = levelOf(level());
    const float error = table ? table->aimError : 0;
    return direction + Vec2{random().real(-error, error), random().real(-error, error)};
}

void FrozenBeaks_BotController::WalkRandomly() {
    if (isSliding) return;
    amble();
}

void FrozenBeaks_BotController::amble() {
    animator->setTrigger(animation::kWalk);
    animator->setFlag(animation::kSlide, false);
    trail->emitting = false;
    slideTimer = 0;
    const float x = random().real(-1, 1);
    const float y = random().real(-1, 1);
    // Brought to unit length so that the amble's speed does not depend on the numbers drawn.
    const Vec2 direction = directionOf({x, y});
    headAlong(object(), direction);
    rb->velocity = direction * kAmbleSpeed;
    lastDirection = direction;
}

void FrozenBeaks_BotController::onLateFrame() {
    if (!isSliding) return;
    slideTimer += clock().delta();
    if (slideTimer <= maxSlideDuration) return;
    // Must be cleared before the call below, which returns at once while a slide is on.
    isSliding = false;
    WalkRandomly();
}

void FrozenBeaks_BotController::onContactEnter(const Contact& contact) {
    const Object& other = contact.other.object();
    if (other.tag == kWallTag) {
        // Even a penguin that ambles goes off a wall at its level's sliding speed.
        if (canMove) {
            // Heading (1, 0) into a wall whose normal is (-1, 0) comes back as (-1, 0).
            lastDirection = reflected(lastDirection, directionOf(contact.normal));
            headAlong(object(), lastDirection);
            rb->velocity = moveSpeed * lastDirection;
        }
        if (isSliding && !contact.points.empty()) {
            FrozenBeaks_Manager::Instance->ShowCollisionEffect(contact.points.front());
        }
    } else if (isPenguin(other) && canMove) {
        // Called directly because WalkRandomly() would do nothing during a slide. isSliding stays
        // as it was and the timer restarts, so after a bump in mid-slide, decisions wait until
        // that time has run out.
        amble();
    }
}

void FrozenBeaks_BotController::onTriggerEnter(Collider& other) {
    Object& thing = other.object();
    if (thing.tag == kFishTag) {
        if (auto* fish = thing.find<FrozenBeaks_Fish>()) eat(object(), *fish);
    } else if (thing.tag == kHoleTag && !falling_) {
        // falling_ allows one fall at a time, however often the hole's trigger is entered.
        start(fall(thing));
    }
}

Routine FrozenBeaks_BotController::fall(Ref<Object> hole) {
    falling_ = true;
    animator->setFlag(animation::kSlide, false);
    animator->setTrigger(animation::kFall);
    slideTimer = 0;
    // Without this, a decision or a contact during the fall would set a new velocity. Clearing
    // isSliding below likewise keeps onLateFrame() from starting an amble.
    canMove = false;
    rb->velocity = {};
    isSliding = false;
    lastDirection = {};
    if (fallClipAudio) object().get<AudioSource>().playOnce(*fallClipAudio);
    trail->emitting = false;
    // Kinematic while the tweens place the penguin, so that forces and collisions do not push it
    // off their path.
    rb->motion = Motion::Kinematic;

    const Vec2 centre = hole->position();
    co_await moveTo(object(), centre, kToHoleSeconds);
    object().setPosition(centre);
    trail->clear();
    co_await scaleTo(object(), Vec2{0}, kSinkSeconds);

    // The jump to the far point happens while the scale is still zero, so it is not seen; only
    // then do the size and rotation return, and the penguin travels in to its start.
    object().setPosition(Vec3{0, kReturnDistance, 0});
    object().setRotation(initialRotation);
    object().setScale(initialScale);
    animator->setTrigger(animation::kIdle);
    animator->setTrigger(animation::kWalk);
    co_await moveTo(object(), initialPosition, kReturnSeconds);

    playerInHole = false;
    animator->setTrigger(animation::kIdle);
    rb->motion = Motion::Dynamic;
    canMove = true;
    // Held until the penguin is back, so touching the hole on the way in cannot start a second
    // fall.
    falling_ = false;
}

void FrozenBeaks_BotController::ResetToIdle() {
    rb->velocity = moveSpeed * lastDirection;
    canMove = false;
    isSliding = false;
    slideTimer = 0;
    animator->setFlag(animation::kSlide, false);
    animator->setTrigger(animation::kIdle);
    after(kResetLockSeconds, [this] { ChangeCanMove(); });
}

void FrozenBeaks_BotController::StartSliding(Vec2 /*direction*/, float /*angle*/) {
    monitor_.cancel();
}

Routine FrozenBeaks_BotController::SlideDurationMonitor() {
    co_await seconds(maxSlideDuration);
    if (!isSliding || isResetting) co_return;
    rb->velocity = {};
    canMove = true;
    isSliding = false;
    animator->setTrigger(animation::kWalk);
    WalkRandomly();
}

} // namespace vantorel::frozenbeaks
