#include "games/trickycups/round_splash.h"

#include "games/trickycups/match.h"

namespace vantorel::trickycups {
namespace {

constexpr double kLeadIn = 0.1;
constexpr double kBeat = 0.5;
constexpr double kPunchSeconds = 0.2;
constexpr int kImages = 3;

} // namespace

void RoundNumber_TrickyCups::onEnable() {
    countImage->object().setActive(true);
    start(Splash(kImages));
}

Routine RoundNumber_TrickyCups::Splash(int images) {
    const bool matchGoesOn = bool(Gamemanager1_TrickyCups::gamemanager1);
    co_await seconds(kLeadIn);
    for (int i = 0; i < images; ++i) {
        countImage->picture = countDownImage.at(i);
        punchScale(countImage->object(), puchforce, kPunchSeconds, 10, 1);
        audioSource->playOnce(*Timerbeep);
        co_await seconds(kBeat);
    }
    countImage->object().setActive(false);
    if (matchGoesOn) {
        scene().load(kPlayScene);
    } else {
        object().setActive(false);
    }
}

} // namespace vantorel::trickycups
