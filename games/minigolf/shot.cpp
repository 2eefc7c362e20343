/*
 * Turns a pull on the ball into a shot and follows it until the ball stops. BallDrag records which
 * finger holds the ball and where it is; on each frame GolfSnooker either aims from that or, after
 * a shot, watches the ball. The flag follow switches between the two: putt clears it, and
 * watchBalls sets it again when the match goes on.
 */
#include "games/minigolf/shot.h"

#include "games/minigolf/match.h"

namespace vantorel::Minigolf {
namespace {

constexpr float kSightReach = 99;
/// Below this squared speed a ball counts as stopped.
constexpr float kAtRest = 0.3f;

// Compares squares to spare a root: 0.3 stands for a speed of about 0.55.
bool rolling(const Ref<Object>& ball) {
    const Vec2 velocity = ball->get<Body>().velocity;
    return dot(velocity, velocity) >= kAtRest;
}

} // namespace

void GolfSnooker::onFrame() {
    if (follow) {
        aim();
    } else {
        watchBalls();
    }
    // Comes after aim, so that the lines use this frame's pointer.
    drawLines();
}

void GolfSnooker::aim() {
    stick->setPosition(ball->position());
    if (touchDetect) return;
    dragEndPos = pullingFinger ? camera().toWorld(*pullingFinger) : input().primary().world();
    const Vec2 dragDir = dragEndPos - ball->position();
    finalHitValue = std::clamp(length(dragDir), minDist, maxDist);
    // The ball's y axis points at the pointer, and the stick's away from it.
    ball->setAngle(angleOf(dragDir) - 90);
    stick->setAngle(angleOf(dragDir) + 90);
}

// The cast sweeps a circle of the ball's own size, so its centroid is where the ball's centre will
// be at first contact. If it hits nothing, the lines keep their last points.
void GolfSnooker::drawLines() {
    if (!lineAppear) {
        line1->points = line2->points = {};
    } else if (const auto hit =
                   castCircle(ball->position(), ballRadius, stick->up(), kSightReach,
                              {.layers = layerMaskBallsAndWalls, .except = ball.get()})) {
        line1->points = {dragEndPos, ball->position()};
        line2->points = {hit->centroid, stick->position()};
    }
}

void GolfSnooker::HitBall() {
    if (!ballStop) return;
    if (!match().computersTurn()) {
        // The ball's y axis points at the pointer, hence the minus sign. A full pull of 8 gives an
        // impulse of 28.
        putt(-ball->up() * finalHitValue * forceMultiplier);
        match().activeTouch = false;
    } else if (!match().aiHit) {
        putt(GetPathDirection(*match().currentPath) * CalculateShotPower());
        match().aiHit = true;
    }
}

void GolfSnooker::putt(Vec2 impulse) {
    ball->get<Body>().addImpulse(impulse);
    object().get<AudioSource>().play();
    follow = false;
}

// Touch stays closed until the next side is on turn: the shrinking ball cannot be played again.
void GolfSnooker::watchBalls() {
    ballStop = std::ranges::none_of(balls, rolling);
    if (!ballStop) return;
    match().ScaleDown();
    // Once the game is over, follow stays false and no further turn begins.
    if (!match().activeGame) return;
    follow = true;
    match().aiHit = match().aiHitOnce = false;
    match().SwitchTurns();
}

void BallDrag::onPress(const Touch& touch) {
    if (holder_ || !match().activeTouch) return;
    holder_ = touch.id;
    golfSnooker->touchDetect = true;
}

void BallDrag::onDrag(const Touch& touch) {
    if (holder_ != touch.id || !touch.dragged) return;
    golfSnooker->pullingFinger = touch.position;
    golfSnooker->touchDetect = false;
    golfSnooker->lineAppear = true;
}

void BallDrag::onRelease(const Touch& touch) {
    if (holder_ != touch.id) return;
    holder_.reset();
    golfSnooker->pullingFinger.reset();
    golfSnooker->touchDetect = false;
    golfSnooker->lineAppear = false;
    // A cancelled touch clears the pull like any other, but plays no shot.
    if (!touch.cancelled()) golfSnooker->HitBall();
}

} // namespace vantorel::Minigolf
