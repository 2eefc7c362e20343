/*
 * Turns a person's pull or the computer's choice into an impulse on the cue ball, then waits for
 * the balls to stop. While follow is set, onFrame aims from the pointer; strike clears it, and
 * onFrame then polls the balls until finishShot sets it again. Pool_GetTouchPos steers the aim
 * through touchDetect, lineAppear and grip, and calls HitBall on release.
 */
#include "games/pool/cue.h"

#include "games/pool/match.h"

namespace vantorel::pool {
namespace {

constexpr float kGuideReach = 99;
constexpr float kEaseSeconds = 0.5f;
/// The limits of how far a struck ball is expected to run, for the log.
constexpr float kShortestRun = 3;
constexpr float kLongestRun = 7;

Pool_GameManager& match() { return *Pool_GameManager::Instance; }

} // namespace

void Pool_Snooker2D::onFrame() {
    if (follow) {
        if (!touchDetect) aim();
        stick->setPosition(whiteBall->position());
        if (lineAppear) showGuide();
    }
    if (!lineAppear) {
        line1->points.clear();
        line2->points.clear();
        start(SmoothDragLength());
    }
    if (follow) return;

    ballsStop = std::ranges::none_of(
        balls, [](const Ref<Object>& ball) { return ball->get<Pool_Ball>().moving(); });
    if (ballsStop && match().activeGame) finishShot();
}

void Pool_Snooker2D::aim() {
    dragEndPos = camera().toWorld(grip.value_or(input().primary().position));
    dragDir = dragEndPos - whiteBall->position();
    // The ball's up axis points at the pointer and the stick's the opposite way, along the shot.
    // With the pointer due right, angleOf gives 0, so the ball stands at -90 and the stick at 90,
    // facing left.
    whiteBall->setAngle(angleOf(dragDir) - 90);
    stick->setAngle(angleOf(dragDir) + 90);
    finalHitValue = std::clamp(length(dragDir), minDist, maxDist);
}

void Pool_Snooker2D::showGuide() {
    showPower(finalHitValue);
    const Vec2 origin = whiteBall->position();
    const auto hit = castCircle(origin, ballRadius, stick->up(), kGuideReach,
                                {.layers = layerMaskBallsAndWalls, .except = whiteBall.get()});
    if (!hit) return;
    line1->points = {dragEndPos, origin};
    // The far end must come first: GuideEnd draws its outline at points.front().
    line2->points = {hit->centroid, origin};
    if (const Object& struck = hit->collider->object(); struck.tag == kBallTag) {
        const Vec2 run = normalized(struck.position() - hit->centroid) *
                         std::clamp(length(dragDir), kShortestRun, kLongestRun);
        logInfo("target ({:.2f}, {:.2f})", run.x, run.y);
    }
}

void Pool_Snooker2D::showPower(float power) {
    dragLength = power;
    slider->setValue(power);
}

Routine Pool_Snooker2D::SmoothDragLength() {
    const float from = dragLength;
    for (float elapsed = 0; elapsed < kEaseSeconds; elapsed += clock().delta()) {
        showPower(lerp(from, 0.0f, elapsed / kEaseSeconds));
        co_await nextFrame();
    }
    // The loop's last step stops short of zero, so the end is set outright.
    showPower(0);
}

void Pool_Snooker2D::HitBall() {
    match().shot.hitBallCalled = match().shot.canFoul = true;
    selectionFx->StopFade();
    if (!ballsStop) return;
    if (match().computersTurn()) return strikeAtTarget();

    logInfo("HitPower {}", finalHitValue);
    // At the default limits a full pull gives 8 * 2.5 = 20; the computer's strike is a fixed 12.
    strike(-whiteBall->up() * finalHitValue * forceMultiplier);
    match().activeTouch = false;
}

void Pool_Snooker2D::strike(Vec2 impulse) {
    whiteBall->get<Body>().addImpulse(impulse);
    follow = false;
}

void Pool_Snooker2D::finishShot() {
    // A ball that crept on and dropped would be held against a side that has not shot.
    for (const Ref<Object>& ball : balls) ball->get<Body>().stop();
    follow = true;
    lineAppear = false;
    // Enabling a potted cue ball runs WhiteBallReset, so it is back on its spot before the turn
    // changes.
    whiteBall->setActive(true);
    match().SwitchTurns();
    logInfo("switch");
    // Cleared only after SwitchTurns, which would otherwise find a blank record of the shot.
    // activeTouch comes last because it depends on whose turn it now is.
    match().shot = {};
    match().activeTouch = !match().computersTurn();
}

void Pool_GetTouchPos::onPress(const Touch& touch) {
    if (!match().activeTouch || finger_ != Touch::kNone) return;
    finger_ = touch.id;
    snookerScript->touchDetect = true;
}

void Pool_GetTouchPos::onDrag(const Touch& touch) {
    if (!match().activeTouch || touch.id != finger_) return;
    snookerScript->touchDetect = false;
    snookerScript->lineAppear = true;
    snookerScript->grip = touch.position;
}

void Pool_GetTouchPos::onRelease(const Touch& touch) {
    if (touch.id != finger_) return;
    finger_ = Touch::kNone;
    snookerScript->touchDetect = snookerScript->lineAppear = false;
    snookerScript->grip.reset();
    // A tap without a drag shoots with the aim from before the press: touchDetect held it still,
    // and onFrame has not run since that was cleared.
    if (match().activeTouch && !touch.cancelled()) snookerScript->HitBall();
}

} // namespace vantorel::pool
