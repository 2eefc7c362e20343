/*
 * Counts a start down in a label, one call a frame, then whistles once and clears the count away
 * for a banner.
 */
#include "games/sevenup/spare/timer.h"

namespace vantorel::sevenup {

void Timer::TimeBeforeGameStart() {
    if (TimeLeftTostartgame >= 1) {
        TimeLeftTostartgame -= clock().delta();
        // Whole seconds, an exact half going to the even neighbour.
        CountdownTimerText->text = fmt::format("{:.0f}", TimeLeftTostartgame);
        return;
    }
    // The exchange clears the flag as it reads it, so later calls skip the whistle.
    if (std::exchange(playaudio, false)) {
        audioSource->playOnce(*Whistle);
        GameStart = true;
    }
    TimerCanvas->childAt(0).setActive(false);
    TimerCanvas->childAt(1).setActive(false);
    BannerAd::ShowBannerAd();
}

Routine Timer::PlaySoundEvery(float t, int times) {
    for (int beep = 0; beep < times; ++beep) {
        audioSource->playOnce(*Timerbeep);
        co_await seconds(t);
    }
}

} // namespace vantorel::sevenup
