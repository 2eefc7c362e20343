#include "shell/hub/countdown.h"

#include "services/ads.h"
#include "shell/hub/return_to_hub.h"

namespace vantorel {
namespace {

constexpr double kLeadIn = 0.1;
constexpr double kBeat = 0.7;
constexpr double kPunchSeconds = 0.2;
/// Each number shivers as it lands: this many swings within the punch.
constexpr int kPunchSwings = 10;
constexpr double kFadeSeconds = 0.5;
constexpr float kStartScaleFrom = 0.75f;
constexpr float kStartScaleTo = 1.7f;
constexpr int kCountBuzzMs = 5;
constexpr int kStartBuzzMs = 7;
/// Play begins when less than this is left.
constexpr float kEndsBelow = 0.5f;
constexpr float kTimeLeftAfterwards = 10;

} // namespace

void Timer_Counter::onCreate() {
    if (!instance) instance = this;
}

Routine Timer_Counter::PlaySoundEvery(int times) {
    auto& audioSource = object().get<AudioSource>();
    co_await seconds(kLeadIn);
    for (int count = 0; count < times; ++count) {
        device().vibrate(kCountBuzzMs);
        CountdownTimerText->picture = no.at(count);
        punchScale(CountdownTimerText->object(), puchforce, kPunchSeconds,
                   static_cast<int>(kPunchSwings / kPunchSeconds));
        audioSource.playOnce(*Timerbeep);
        co_await seconds(kBeat);
    }
    audioSource.playOnce(*Whistle);
    device().vibrate(kStartBuzzMs);
    CountdownTimerText->picture = no.back();
    Object& image = CountdownTimerText->object();
    image.setScale(kStartScaleFrom);
    scaleTo(image, kStartScaleTo, kBeat);
    fadeTo(image, 0, kFadeSeconds).ease(ease::inQuad);
}

void Timer_Counter::TimeBeforeGameStart() {
    if (TimeLeftTostartgame >= kEndsBelow) {
        if (!GameStart) TimeLeftTostartgame -= clock().delta();
        return;
    }
    TimeLeftTostartgame = kTimeLeftAfterwards;
    TimerCanvas->setActive(false);
    CountdownTimerText->object().setActive(false);
    if (ShowBanner && !GameStart) BannerAd::ShowBannerAd();
    GameStart = true;
}

void Timer_Counter::Exit() { ReturnToHub(); }

void Timer_Counter::ExitButton() {
    ReturnToHub();
    for (Object* player : scene().findAllTagged(kMatchSoundPlayerTag)) destroy(*player);
}

} // namespace vantorel
