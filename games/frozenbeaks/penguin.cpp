/*
 * Drives a penguin from its stick frame by frame, with contacts and triggers cutting in. Holding
 * the stick walks, and letting go leads to a slide that runs until the stick is held again, its
 * time runs out or something stops it. A lock or a fall takes canMove away, and a timer or the end
 * of the fall routine gives it back; meanwhile onFrame only holds the penguin still. Points and
 * bumps go through FrozenBeaks_Manager::Instance.
 */
#include "games/frozenbeaks/penguin.h"

#include "games/frozenbeaks/match.h"
#include "games/frozenbeaks/sounds.h"

namespace vantorel::frozenbeaks {
namespace {

/// Seconds that a penguin stands still after a slide, or after a bump.
constexpr double kLockSeconds = 1;
/// Into the hole, down it, and back on the ice from beyond the screen's edge.
constexpr double kReturnSeconds = 3;

} // namespace

void FrozenBeaks_PenguinJoystick::onCreate() {
    // Both flags start false, so before the first touch the penguin neither walks nor slides.
    holdChanged.connect(*this, [this](bool down) {
        isPointerDown = down;
        isPointerUp = !down;
    });
}

void FrozenBeaks_PenguinJoystick::letGo(bool /*clicked*/) {
    if (handle) handle->setLocalPosition(Vec2{});
}

void eat(Object& eater, FrozenBeaks_Fish& fish) {
    // A refused bite ends it here, so a repeated touch brings no second point or gulp.
    if (!fish.TakeBite(eater.name)) return;
    FrozenBeaks_Manager::Instance->IncrementScore(eater.name);
    if (auto* voice = eater.find<AudioSource>()) voice->playOnce(kGulpSound);
    if (fish.shadow) fish.shadow->setActive(false);
    fish.GetEaten();
}

void splash(Object& hole) {
    for (int child = 0; child < 2 && child < hole.childCount(); ++child) {
        if (auto* drops = hole.childAt(child).find<Particles>()) drops->play();
    }
}

void FrozenBeaks_PenguinController::onStart() {
    rb = object().get<Body>();
    voice_ = object().get<AudioSource>();
    initialPosition = object().position3();
    initialScale = object().scale();
    initialRotation = object().rotation();
    canMove = true;
    slideTimer = 0;
}

void FrozenBeaks_PenguinController::onFrame() {
    // The velocity is cleared on each such frame, which also ends the push that lock() leaves on
    // the body.
    if (!canMove || FrozenBeaks_Manager::Instance->isGameComplete) {
        rb->velocity = {};
        isSliding = false;
        isMoving = false;
        trail->emitting = false;
        return;
    }
    if (joystick->isPointerDown) {
        endSlide();
        walk();
        slideTimer = 0;
    } else if (joystick->isPointerUp && isMoving) {
        release();
    }
    if (isSliding) {
        slideTimer += clock().delta();
        if (slideTimer > maxSlideDuration) lock();
    }
    animate();
}

void FrozenBeaks_PenguinController::animate() {
    animator->setFlag(animation::kSlide, isSliding);
    trail->emitting = isSliding;
    if (!isSliding) animator->setTrigger(isMoving ? animation::kWalk : animation::kIdle);
}

void FrozenBeaks_PenguinController::walk() {
    // Only the way counts, not how far the stick is pushed. A centred stick stops the penguin but
    // leaves isMoving alone, so a release after walking still slides along lastDirection.
    const Vec2 direction = directionOf(joystick->direction());
    if (direction == Vec2{}) {
        rb->velocity = {};
        return;
    }
    headAlong(object(), direction);
    rb->velocity = direction * moveSpeed;
    lastDirection = direction;
    isSliding = false;
    isMoving = true;
    canMove = true;
}

void FrozenBeaks_PenguinController::release() {
    // The first release slides at once and leaves shouldSlide false. The next only stops and flips
    // it back; isMoving is still true, so the following frame releases again and slides.
    if (shouldSlide) {
        startSlide();
    } else {
        endSlide();
    }
    shouldSlide = !shouldSlide;
}

void FrozenBeaks_PenguinController::startSlide() {
    if (isSliding) return;
    rb->velocity = slideSpeed * lastDirection;
    isSliding = true;
    isMoving = false;
    slideTimer = 0;
}

void FrozenBeaks_PenguinController::endSlide() {
    rb->velocity = {};
    isSliding = false;
}

void FrozenBeaks_PenguinController::lock() {
    rb->velocity = moveSpeed * lastDirection;
    animator->setTrigger(animation::kIdle);
    canMove = false;
    collidedPlayer = false;
    isSliding = false;
    isMoving = false;
    slideTimer = 0;
    // Only one unlock may be pending, or an older one would cut this stand short.
    unlock_.cancel();
    unlock_ = after(kLockSeconds, [this] { ChangeCanMove(); });
}

void FrozenBeaks_PenguinController::OnPointerDown() {
    rb->velocity = {};
    isSliding = false;
    isMoving = false;
    collidedPlayer = false;
}

void FrozenBeaks_PenguinController::OnPointerUp() {
    if (!isMoving) return;
    rb->velocity = slideSpeed * lastDirection;
    isSliding = true;
    isMoving = false;
}

void FrozenBeaks_PenguinController::onContactEnter(const Contact& contact) {
    const Object& other = contact.other.object();
    if (other.tag == kWallTag) {
        isCollidingScreen = true;
        if (isSliding && !contact.points.empty()) {
            FrozenBeaks_Manager::Instance->ShowCollisionEffect(contact.points.front());
        }
    } else if (isPenguin(other) && canMove) {
        logInfo("Collided with player");
        lock();
    }
}

// A penguin that is not walking goes off a wall the way a ball would, at sliding speed.
void FrozenBeaks_PenguinController::onContactStay(const Contact& contact) {
    // A walker pressed to the wall keeps isCollidingScreen, so it turns back as soon as it starts
    // to slide.
    if (contact.other.object().tag != kWallTag || isMoving || !isCollidingScreen || !canMove)
        return;
    const Vec2 normal = directionOf(contact.normal);
    // A way of (0.6, 0.8) against a normal of (-1, 0) becomes (-0.6, 0.8). Clearing
    // isCollidingScreen below allows one turn per touch; a second would aim it at the wall again.
    lastDirection = reflected(lastDirection, normal);
    headAlong(object(), lastDirection);
    rb->velocity = slideSpeed * lastDirection;
    isCollidingScreen = false;
}

void FrozenBeaks_PenguinController::onContactExit(const Contact& contact) {
    if (contact.other.object().tag == kWallTag) isCollidingScreen = false;
}

void FrozenBeaks_PenguinController::onTriggerEnter(Collider& other) {
    Object& thing = other.object();
    if (thing.tag == kFishTag) {
        if (auto* fish = thing.find<FrozenBeaks_Fish>()) eat(object(), *fish);
    } else if (thing.tag == kHoleTag && !falling_) {
        start(fall(thing));
    }
}

// The penguin drops into the hole, sinks out of sight and waddles back onto the ice from beyond
// its own edge of the screen. A lock that was pending is forgotten: it would hand the penguin
// back to its player while it is still out of play.
Routine FrozenBeaks_PenguinController::fall(Ref<Object> hole) {
    falling_ = true;
    unlock_.cancel();
    rb->velocity = {};
    lastDirection = {};
    // A finger held through the fall counts again only once holdChanged next reports it down.
    joystick->isPointerDown = false;
    isSliding = false;
    // onFrame returns before animate() while canMove is false, so the flag must come down here.
    animator->setFlag(animation::kSlide, false);
    if (fallClipAudio) voice_->playOnce(*fallClipAudio);
    isMoving = false;
    canMove = false;
    collidedPlayer = false;
    animator->setTrigger(animation::kFall);
    // It passes through the edge wall on its way back, and pushes nothing out of its way.
    rb->motion = Motion::Kinematic;

    const Vec2 centre = hole->position();
    co_await moveTo(object(), centre, kToHoleSeconds);
    object().setPosition(centre);
    trail->emitting = false;
    trail->clear();
    splash(*hole);
    co_await scaleTo(object(), Vec2{0}, kSinkSeconds);

    const float end = object().name == kPlayer1 ? -1.0f : 1.0f;
    // At 10 units from the middle it is out of view, as the screen ends at 7.5.
    object().setPosition(Vec3{0, end * kReturnDistance, 0});
    object().setScale(initialScale);
    object().setRotation(initialRotation);
    trail->clear();
    animator->setTrigger(animation::kIdle);
    animator->setTrigger(animation::kWalk);
    co_await moveTo(object(), initialPosition, kReturnSeconds);

    animator->setTrigger(animation::kIdle);
    rb->motion = Motion::Dynamic;
    // If the match ended meanwhile, onFrame still holds the penguin through isGameComplete.
    canMove = true;
    falling_ = false;
}

} // namespace vantorel::frozenbeaks
