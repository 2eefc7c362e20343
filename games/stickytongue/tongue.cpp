#include "games/stickytongue/tongue.h"

#include "games/stickytongue/match.h"

namespace vantorel::stickytongue {
namespace {

/// The computer takes a moment before each of its shots.
constexpr float kShortestPause = 1;
constexpr float kLongestPause = 2;
constexpr Vec2 kStretched{1, 1.2f};
constexpr Vec2 kDrawnIn{1, 0};
/// A stroke blends out or in over its first 0.05 s and ends after about 0.06 s.
constexpr float kStrokeBlend = 0.05f;
constexpr float kStrokeEnd = 0.06f;
/// How long the tip can catch.
constexpr double kTipWindow = 0.07;
/// The frog's object turns toward its aim by at most this, in degrees a frame.
constexpr float kFastestTurn = 90;
/// How far from the fly the computer's tip may land, by level.
constexpr float kHardOffset = 0.5f;
constexpr int kMediumOffset = 1;
constexpr int kEasyOffset = 3;
constexpr float kSmallestDistance = 0.00001f;

constexpr double kFlyAway = 1;
constexpr float kFadeSeconds = 0.5f;
const Tag kFlyTag{"fly"};

/// The rotation whose up axis points along `up`; none for the zero vector.
Quat lookingUp(Vec3 up) {
    if (up.x == 0 && up.y == 0) return {1, 0, 0, 0};
    return turnAbout(kAxisZ, -degrees(std::atan2(up.x, up.y)));
}

} // namespace

void Tongue_TongueController::onFrame() {
    Tongue_Gamemanager& match = *Tongue_Gamemanager::Instance;
    if (!match.activeGame) return;
    if (match.computerShoots()) {
        if (match.aiblue) {
            start(AiTurn());
            logInfo("AiBlue");
            match.aiblue = false;
        }
    } else if ((match.aiMode || match.activeTouch) && match.touchDetect && match.touchWork) {
        // One touch gives one shot at most: the next needs the finger lifted first.
        touchPosition = touchArea->touchDownPoint;
        start(AiTurn());
        match.touchWork = false;
    }

    if (!aimed_) return;
    const float now = object().angle();
    const float target = angleOf(Vec2(targetRotation * kAxisX));
    const float gap = turnBetween(now, target);
    object().setAngle(std::abs(gap) <= kFastestTurn ? target
                                                    : now + std::copysign(kFastestTurn, gap));
}

Routine Tongue_TongueController::AiTurn() {
    if (Tongue_Gamemanager::Instance->computerShoots()) {
        const float pause = random().real(kShortestPause, kLongestPause);
        co_await seconds(pause);
    }
    // A go that comes while the tongue is out is used up.
    if (!tongueWork) co_return;
    tongue->setActive(true);
    start(FrogTongue());
}

Routine Tongue_TongueController::FrogTongue() {
    tongueWork = false;
    const Tongue_Gamemanager& match = *Tongue_Gamemanager::Instance;
    const bool computer = match.computerShoots();
    const bool blue = match.blueShoots();
    const Vec3 here = object().position3();
    const Vec3 aim = computer ? fly->position3() : touchPosition;
    tongueDistance = glm::distance(here, aim);
    tongueDirection = tongueDistance <= kSmallestDistance ? Vec3{} : (aim - here) / tongueDistance;
    // The pivot goes short of the aim along the frog's own axis; the object then turns that axis
    // toward the aim, which carries the tongue's end onto it.
    tongueTargetPosition = blue ? Vec3{here.x, here.y - tongueDistance + kBlueShortfall, here.z}
                                : Vec3{here.x, here.y + tongueDistance - kRedShortfall, here.z};
    tongue->setLocalPosition(tongueTargetPosition);
    if (computer) {
        switch (match.difficulty) {
        case 2: flyOffset = random().real(0, kHardOffset); break;
        case 1: flyOffset = static_cast<float>(random().whole(0, kMediumOffset)); break;
        case 0: flyOffset = static_cast<float>(random().whole(0, kEasyOffset)); break;
        default: break;
        }
        const float dx = random().real(-flyOffset, flyOffset);
        const float dy = random().real(-flyOffset, flyOffset);
        tongueCol->setPosition(fly->position3() + Vec3{dx, dy, 0});
    } else {
        tongueCol->setPosition(touchPosition);
    }

    if (blue) {
        // Blue faces down the screen, so its down axis is the one that aims.
        if (computer) {
            const Vec3 toTip = tongueCol->position3() - here;
            const float reach = glm::length(toTip);
            tongueDirection = reach <= kSmallestDistance ? Vec3{} : toTip / reach;
        }
        targetRotation = lookingUp(-tongueDirection);
    } else {
        targetRotation = lookingUp(tongueDirection);
    }
    aimed_ = true;
    co_await stroke(kStretched, targetRotation);

    Collider& tip = tongueCol->get<Collider>();
    tip.setEnabled(true);
    co_await seconds(kTipWindow);
    tip.setEnabled(false);
    if (Tongue_Gamemanager::Instance->noScore) {
        as_Slurp->playOnce(*clip_Slurp);
    } else {
        as_wrong->playOnce(*cWrong);
    }
    start(FrogTongue2());
}

Routine Tongue_TongueController::FrogTongue2() {
    co_await stroke(kDrawnIn, Quat{1, 0, 0, 0});
    Tongue_Gamemanager& match = *Tongue_Gamemanager::Instance;
    if (match.noScore) {
        match.noScore = false;
        if (match.computerShoots()) match.aiblue = false;
    } else if (match.blueShoots()) {
        if (match.blueScore > 0) --match.blueScore;
        if (match.aiMode) match.aiblue = true;
    } else if (match.redScore > 0) {
        --match.redScore;
    }
    tongue->setActive(false);
    ++match.ShootTongue;
    tongueWork = true;
}

Routine Tongue_TongueController::stroke(Vec2 endScale, Quat endRotation) {
    const Vec2 startScale = tongue->scale();
    const Quat startRotation = frog->rotation();
    for (float t = 0; t < kStrokeEnd; t += clock().delta()) {
        const float share = clamp01(t / kStrokeBlend);
        tongue->setScale(startScale + (endScale - startScale) * share);
        frog->setRotation(glm::normalize(glm::slerp(startRotation, endRotation, share)));
        co_await nextFrame();
    }
}

void Tongue_ColliderTongue::onTriggerEnter(Collider& other) {
    Object& caught = other.object();
    if (caught.tag != kFlyTag) return;
    const Vec2 at = caught.position();
    const float angle = caught.angle();
    Tongue_Gamemanager& match = *Tongue_Gamemanager::Instance;
    match.noScore = true;
    match.activeTouch = false;
    start(FadeAndDestroy(scene().spawn(hitEf, {.name = "Splat", .at = at})));
    start(FadeAndDestroy(
        scene().spawn(random().pick(deadFly), {.name = "Caught fly", .at = at, .angle = angle})));
    caught.setActive(false);
    // The manager, which stays active all match, brings the fly back: the frog may be gone by then.
    match.start(FlyActive(caught));
}

Routine Tongue_ColliderTongue::FlyActive(Ref<Object> obj) {
    co_await seconds(kFlyAway);
    obj->setActive(true);
    Tongue_Gamemanager& match = *Tongue_Gamemanager::Instance;
    if (!match.switchCalled) match.SwitchTurns();
}

Routine Tongue_ColliderTongue::FadeAndDestroy(Ref<Object> obj) {
    const Ref<Sprite> sprite = obj->find<Sprite>();
    const Colour colour = sprite->colour;
    for (float t = 0; t < kFadeSeconds; t += clock().delta()) {
        sprite->colour = colour.withAlpha(colour.a * (1 - clamp01(t / kFadeSeconds)));
        co_await nextFrame();
    }
    destroy(*obj);
}

} // namespace vantorel::stickytongue
