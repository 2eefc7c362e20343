/*
 * Runs the start countdown in two parts that do not signal each other. Enabling the component
 * starts a routine that shows, buzzes and beeps the numbers, while a clock advanced on each frame
 * decides when play begins. They fit together only through their times, so a change to the
 * lead-in, the beat or the starting time must be checked against the other part.
 */
#include "shell/hub/countdown.h"

#include "services/ads.h"
#include "shell/hub/return_to_hub.h"

namespace vantorel {
namespace {

constexpr double kLeadIn = kCountdownLeadIn;
constexpr double kBeat = kCountdownBeat;
constexpr double kPunchSeconds = 0.2;
/// Each number shivers as it lands: this many swings within the punch.
constexpr int kPunchSwings = 10;
constexpr float kPunchElasticity = 1;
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

Routine countIn(Count count) {
    co_await seconds(kLeadIn);
    for (int number = 0; number < count.numbers; ++number) {
        count.show(number);
        for (const Ref<Object>& shivering : count.shivers) {
            // The routine lasts several beats, so an object may have gone since the count was
            // made; each reference is tested again at each number.
            if (!shivering) continue;
            // The call is given a rate, not a count: 10 swings / 0.2 s makes 50.
            punchScale(*shivering, count.swell, kPunchSeconds,
                       static_cast<int>(kPunchSwings / kPunchSeconds), kPunchElasticity);
        }
        if (count.speaker && count.beep) count.speaker->playOnce(*count.beep);
        co_await seconds(count.beat);
    }
}

std::vector<Ref<Sprite>> Timer_Counter::shown() const {
    std::vector<Ref<Sprite>> pictures{CountdownTimerText};
    if (farCopy && farCopy->object().activeSelf()) pictures.push_back(farCopy);
    return pictures;
}

Routine Timer_Counter::PlaySoundEvery(int times) {
    auto& audioSource = object().get<AudioSource>();
    // The pictures are chosen once, as the routine begins. A far copy that is activated later does
    // not join the count.
    const std::vector<Ref<Sprite>> pictures = shown();
    std::vector<Ref<Object>> shivering;
    for (const Ref<Sprite>& picture : pictures) shivering.emplace_back(picture->object());
    Count numbers{.show =
                      [this, pictures](int number) {
                          device().vibrate(kCountBuzzMs);
                          for (const Ref<Sprite>& picture : pictures)
                              picture->picture = no.at(number);
                      },
                  .numbers = times,
                  .beat = kBeat,
                  .shivers = std::move(shivering),
                  .swell = puchforce,
                  .speaker = audioSource,
                  .beep = Timerbeep};
    // This resumes 0.1 + 3 * 0.7 = 2.2 s after the start. The numbers used pictures 0 to 2, which
    // leaves the last for the start.
    co_await countIn(std::move(numbers));
    audioSource.playOnce(*Whistle);
    device().vibrate(kStartBuzzMs);
    for (const Ref<Sprite>& picture : pictures) {
        picture->picture = no.back();
        Object& image = picture->object();
        image.setScale(kStartScaleFrom);
        scaleTo(image, kStartScaleTo, kBeat);
        fadeTo(image, 0, kFadeSeconds).ease(ease::inQuad);
    }
}

void Timer_Counter::TimeBeforeGameStart() {
    // From 3, this falls below 0.5 after a little more than 2.5 s. The reset to 10 then keeps the
    // ending below from running again on the next frame, and the clock stands still while
    // `GameStart` is true.
    if (TimeLeftTostartgame >= kEndsBelow) {
        if (!GameStart) TimeLeftTostartgame -= clock().delta();
        return;
    }
    TimeLeftTostartgame = kTimeLeftAfterwards;
    TimerCanvas->setActive(false);
    CountdownTimerText->object().setActive(false);
    // The flag is tested before it is set, so a game that set it early gets no banner here.
    if (ShowBanner && !GameStart) BannerAd::ShowBannerAd();
    GameStart = true;
}

void Timer_Counter::Exit() { ReturnToHub(); }

void Timer_Counter::ExitButton() {
    ReturnToHub();
    for (Object* player : scene().findAllTagged(kMatchSoundPlayerTag)) destroy(*player);
}

} // namespace vantorel
