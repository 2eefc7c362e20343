/*
 * Shows a short run of count-in pictures each time its object is enabled. When they are over it
 * loads the play scene if a match exists, and otherwise only hides itself.
 */
#include "games/trickycups/round_splash.h"

#include "games/trickycups/match.h"

namespace vantorel::trickycups {
namespace {

constexpr double kBeat = 0.5;
constexpr int kImages = 3;

} // namespace

void RoundNumber_TrickyCups::onEnable() {
    countImage->object().setActive(true);
    start(Splash(kImages));
}

Routine RoundNumber_TrickyCups::Splash(int images) {
    // Settled before the count-in, so what happens afterwards depends on whether a match existed
    // when the splash began.
    const bool matchGoesOn = bool(Gamemanager1_TrickyCups::gamemanager1);
    Count numbers{.show = [this](int image) { countImage->picture = countDownImage.at(image); },
                  .numbers = images,
                  .beat = kBeat,
                  .shivers = {countImage->object()},
                  .swell = puchforce,
                  .speaker = audioSource,
                  .beep = Timerbeep};
    co_await countIn(std::move(numbers));
    countImage->object().setActive(false);
    if (matchGoesOn) {
        scene().load(kPlayScene);
    } else {
        object().setActive(false);
    }
}

} // namespace vantorel::trickycups
