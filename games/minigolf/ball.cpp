/*
 * Switches a ball between lying in play, potted and frozen, and sounds its knocks against other
 * balls.
 */
#include "games/minigolf/ball.h"

#include "games/minigolf/layout.h"

namespace vantorel::Minigolf {
namespace {

/// As a squared speed.
constexpr float kSoftestClick = 1;

} // namespace

void GolfBall::ResetBall() {
    object().get<Body>().stop();
    object().get<Collider>().setEnabled(true);
    whiteBallPot = false;
}

void GolfBall::WhiteBallPot() {
    // The collider stays off after this until ResetBall(), which onEnable() calls.
    object().setActive(false);
    whiteBallPot = true;
    freeze();
}

void GolfBall::freeze() {
    object().get<Body>().stop();
    object().get<Collider>().setEnabled(false);
}

void GolfBall::onContactEnter(const Contact& contact) {
    if (color == BallColor::White || contact.other.object().tag != kBallTag) return;
    // The square needs no root: a closing speed of 2 gives 4, above the threshold.
    hitVelocity = dot(contact.relativeVelocity, contact.relativeVelocity);
    if (hitVelocity > kSoftestClick) object().get<AudioSource>().play();
}

} // namespace vantorel::Minigolf
