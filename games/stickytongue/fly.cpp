#include "games/stickytongue/fly.h"

#include "games/stickytongue/match.h"

namespace vantorel::stickytongue {
namespace {

struct Flight {
    /// Seconds between two headings.
    float interval;
    float speed;
};

/// The computer's fly, by level: on hard it darts about more often and faster.
constexpr std::array kComputerFlight{Flight{2, 20}, Flight{1.5f, 25}, Flight{0.5f, 30}};
/// The largest of each part of a computer heading.
constexpr float kHeadingReach = 0.5f;
/// A person's fly at full stick goes half of this, in units a second.
constexpr float kPersonSpeed = 25;

constexpr Vec2 kShadowStart{0.2f, -0.2f};
constexpr float kPopSeconds = 0.3f;

constexpr float kBeatsASecond = 14;
/// The wings lie swept back over the body, and beat about that.
constexpr float kWingSpread = 28;
constexpr float kWingSwing = 18;

float angleOfHeading(Vec2 heading) { return -degrees(std::atan2(heading.x, heading.y)); }

} // namespace

void WingBeat::onFrame() {
    phase_ += 2 * kPi * kBeatsASecond * speed * clock().delta();
    const float spread = kWingSpread + kWingSwing * std::sin(phase_);
    leftWing->setLocalAngle(-spread);
    rightWing->setLocalAngle(spread);
}

void Tongue_FlyController::onEnable() {
    rb->placeAtRest({0, 0});
    object().setAngle(0);
    shadow->setPosition(kShadowStart);
    shadow->setAngle(0);
    start(PlayPopupAnimation());
}

Routine Tongue_FlyController::PlayPopupAnimation() {
    for (float t = 0;;) {
        t += clock().delta();
        const float grown = clamp01(t / kPopSeconds);
        object().setScale(grown);
        shadow->setScale(grown);
        if (t >= kPopSeconds) {
            object().setScale(1);
            co_return;
        }
        co_await nextFrame();
    }
}

void Tongue_FlyController::onFrame() {
    const Tongue_Gamemanager& match = *Tongue_Gamemanager::Instance;
    if (!match.activeGame) return;
    if (match.computerFlies()) {
        if (match.difficulty >= 0 && match.difficulty < static_cast<int>(kComputerFlight.size())) {
            const Flight& flight = kComputerFlight.at(static_cast<std::size_t>(match.difficulty));
            interval = flight.interval;
            moveSpeed = flight.speed;
        }
        // Between headings the fly keeps its way, even into the edge of its rectangle.
        timer += clock().delta();
        isTrueEveryFiveSeconds = timer >= interval;
        if (isTrueEveryFiveSeconds) headSomewhere();
        return;
    }
    moveSpeed = kPersonSpeed;
    const FixedJoystick& stick = match.blueShoots() ? *joyStick : *joyStick2;
    move = stick.direction();
    object().setAngle(angleOfHeading(move));
}

void Tongue_FlyController::headSomewhere() {
    timer = 0;
    isTrueEveryFiveSeconds = false;
    move = {random().real(-kHeadingReach, kHeadingReach),
            random().real(-kHeadingReach, kHeadingReach)};
    logInfo(" x {} y {}", move.x, move.y);
    object().setAngle(angleOfHeading(move));
}

void Tongue_FlyController::onPhysicsStep() {
    const Tongue_Gamemanager& match = *Tongue_Gamemanager::Instance;
    if (!match.activeGame || !match.activeTouch) return;
    // A person's fly glides with still wings; the computer's buzzes.
    flyParent->speed = match.computerFlies() ? 1 : 0;
    const Vec2 here = object().position();
    const Vec2 middle = flyBoundary->position();
    const Vec2 half = flyBoundary->scale() / 2.0f;
    Vec2 target = here + move * moveSpeed * kPhysicsStep;
    target.x = std::clamp(target.x, middle.x - half.x, middle.x + half.x);
    target.y = std::clamp(target.y, middle.y - half.y, middle.y + half.y);
    rb->moveTo(here + (target - here) * clamp01(moveSpeed * kPhysicsStep));
}

void Tongue_FlyShadow::onLateFrame() {
    flyShadow->setActive(flyTransform->activeSelf());
    const Tongue_Gamemanager* match = Tongue_Gamemanager::Instance.get();
    if (!follwFly && !(match && match->computerFlies())) return;
    flyShadow->setPosition(flyTransform->position() + Vec2{shadowOffset, -shadowOffset});
    flyShadow->setAngle(flyTransform->angle());
}

void Tongue_EyeballController::onFrame() {
    const Tongue_Gamemanager* match = Tongue_Gamemanager::Instance.get();
    if (!match) return;
    const Vec2 gap = fly->position() - object().position();
    // The shooter's eyes follow the fly: red's by their up axis, blue's, which face down, by their
    // down axis.
    eyeAngle = match->blueShoots() ? degrees(std::atan2(-gap.y, -gap.x)) - 90
                                   : degrees(std::atan2(gap.y, gap.x)) - 90;
    object().setAngle(eyeAngle);
}

} // namespace vantorel::stickytongue
