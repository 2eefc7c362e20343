/*
 * Leaves ripples behind the moving ball and sounds when a bullet strikes it. `onEnable` starts
 * `leaveRipples`, which looks at the ball at intervals and calls `CreateWhirlpool` when it has
 * gone far enough. `whirlpoolCount` links the two: it limits the burst and sets the size of the
 * next ripple.
 */
#include "games/beachball/ball.h"

namespace vantorel::BeachBallGame {
namespace {

/// Slower than this, the ball counts as at rest.
constexpr float kRestingSpeed = 0.1f;
constexpr double kFirstLook = 0.2;
constexpr float kFirstRippleScale = 2;
/// Each ripple of a burst is smaller than the one before.
constexpr float kRippleShrink = 0.2f;
constexpr double kRippleLife = 4;

} // namespace

void BeachBall::onCreate() { rb = object().get<Body>(); }

void BeachBall::onStart() {
    initialPosition = object().position();
    audioSource = object().find<AudioSource>();
    if (!audioSource) audioSource = object().add<AudioSource>();
}

// Runs again when the match switches the ball back on at the centre, so the ripples resume there.
void BeachBall::onEnable() {
    object().setScale(kBallScale);
    start(leaveRipples());
}

Routine BeachBall::leaveRipples() {
    co_await seconds(kFirstLook);
    midPosition = initialPosition;
    for (;;) {
        co_await seconds(checkInterval);
        const Vec2 here = object().position();
        // Only a look that finds the ball at rest opens a new burst; a stop that falls between two
        // looks goes unnoticed.
        if (rb->speed() <= kRestingSpeed) {
            logInfo("zero");
            whirlpoolCount = 0;
        } else if (distance(here, midPosition) > moveThreshold && whirlpoolCount < maxWhirlpools) {
            CreateWhirlpool(here);
            midPosition = here;
            ++whirlpoolCount;
        }
    }
}

void BeachBall::CreateWhirlpool(Vec2 position) {
    Object& ripple = scene().spawn(whirlpoolPrefab, {.at = position, .scale = {0, 0}});
    // The count rises after this call, so a burst has sizes 2, 1.8 and 1.6.
    const float size = kFirstRippleScale - kRippleShrink * static_cast<float>(whirlpoolCount);
    scaleTo(ripple, size, animationDuration * 0.5);
    Object& picture = ripple.childAt(0);
    tintTo(picture, picture.get<Sprite>().colour.withAlpha(0), animationDuration * 2);
    // At the default `animationDuration` of 2 the fade takes 4 s and ends as the ripple is
    // removed; a longer one would be cut off.
    destroy(ripple, kRippleLife);
}

void BeachBall::onContactEnter(const Contact& contact) {
    if (contact.other.object().tag == kBulletTag && audioSource && soundEffect)
        audioSource->playOnce(*soundEffect);
}

} // namespace vantorel::BeachBallGame
