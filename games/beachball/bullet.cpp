/*
 * Chooses a bullet's fate by the tag of what it strikes: the ball removes it at once, a wall
 * leaves only an effect, and other objects start a delayed removal.
 */
#include "games/beachball/bullet.h"

namespace vantorel::BeachBallGame {
namespace {

constexpr double kStrayLife = 5;

} // namespace

void BeachBullet::onContactEnter(const Contact& contact) {
    const Tag other = contact.other.object().tag;
    const Vec2 here = object().position();
    if (other == kBallTag) {
        scene().spawn(collisionParticleEffect, {.at = here});
        destroy(object());
    } else if (other == kWallTag) {
        scene().spawn(whitewallEffect, {.at = here});
    } else {
        destroy(object(), kStrayLife);
    }
}

} // namespace vantorel::BeachBallGame
