/*
 * Replays a goal's stars at each activation: they pop and untwist, hold, then fade and switch
 * their object off.
 */
#include "games/beachball/effects.h"

namespace vantorel::BeachBallGame {
namespace {

constexpr double kPopSeconds = 0.45;
constexpr double kShowSeconds = 0.5;
constexpr double kFadeSeconds = 0.4;
constexpr float kSpin = 40;

} // namespace

void StarBurst::onEnable() {
    // The last run left the opacity at 0, so the starting values are set afresh.
    object().setScale(0.2f);
    object().opacity = 1;
    object().setLocalAngle(-kSpin);
    scaleTo(object(), 1, kPopSeconds).ease(ease::outBack);
    turnTo(object(), 0, kPopSeconds);
    const Ref<DeactivateSelf> done = object().get<DeactivateSelf>();
    fadeTo(object(), 0, kFadeSeconds).delay(kPopSeconds + kShowSeconds).then([done] {
        if (done) done->Deactivate();
    });
}

} // namespace vantorel::BeachBallGame
