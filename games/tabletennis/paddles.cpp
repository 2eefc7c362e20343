/*
 * Each frame of a match measures the move made in the frame before, sends the body to the fingers
 * in the paddle's own half, then notes where the paddle stands for the next measure.
 */
#include "games/tabletennis/paddles.h"

namespace vantorel::tabletennis {
namespace {

/// A finger nearer to the net than this moves neither paddle.
constexpr float kNeutralBand = 1.5f;
/// A shorter move than this is standing still.
constexpr float kLeastSwing = 1e-5f;

} // namespace

void Paddle::onStart() {
    rb = object().get<Body>();
    playerBoundary = Boundary::markedBy(*BoundaryHolder);
    prioucsPostion = curetpostion = object().position();
}

void Paddle::onFrame() {
    if (!matchIsOn()) {
        // A finger held down since the countdown thus counts as a new press once the match is on,
        // and clears the swing.
        isDragging = false;
        return;
    }
    measureSwing();
    move();
    prioucsPostion = object().position();
}

void Paddle::measureSwing() {
    // From (0, -7) to (0.2, -6.5) the swing is (0.2, 0.5): direction becomes (0.2, 0) and
    // batdistance about 0.54.
    const Vec2 swing = prioucsPostion - curetpostion;
    if (length(swing) < kLeastSwing) return;
    batdistance = length(swing);
    direction = {swing.x, 0};
    curetpostion = prioucsPostion;
}

void Paddle::forgetSwing() {
    batdistance = 0;
    direction = {};
}

void Paddle::move() {
    const bool wasDragging =
        std::exchange(isDragging, std::ranges::any_of(input().touches(), &Touch::down));
    if (!isDragging) return;
    if (!wasDragging) forgetSwing();
    for (const Touch& touch : input().touches()) {
        const Vec2 finger = touch.world();
        // The product is the finger's distance into this side's half: for red, y = -1.4 gives 1.4,
        // which is inside the band.
        if (finger.y * endOf(side_) > kNeutralBand) rb->moveTo(playerBoundary.clamp(finger));
    }
}

void Paddle::onContactEnter(const Contact& contact) {
    if (contact.other.object().tag == kBallTag) object().get<AudioSource>().play();
}

Routine Paddle::waitillnewpos() {
    constexpr double kInterval = 0.25;
    constexpr float kShortest = 0.7f;
    for (;;) {
        co_await seconds(kInterval);
        batdistance = std::max(distance(previousposition, object().position()), kShortest);
    }
}

} // namespace vantorel::tabletennis
