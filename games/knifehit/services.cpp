/*
 * Answers what the match shares: the size of the view, the stored sound switch, the effect sounds
 * and the range of waits for a difficulty. Effects read the switch as they start, so a change
 * counts from the next sound on and does not cut off one already playing. A clip is heard once a
 * sound player has claimed the shared instance.
 */
#include "games/knifehit/services.h"

#include "games/knifehit/menus.h"

namespace vantorel::knifehit {
namespace {

constexpr const char* kSoundKey = "GameSound";

} // namespace

float GameManager_Knife::ScreenHeight() {
    const Camera* view = scene().find<Camera>();
    return view ? 2 * view->size : 0;
}

float GameManager_Knife::ScreenWidth() {
    const Vec2 pixels = screen().size();
    // A view 10 units high on 1080 by 1920 pixels is 10 / 1920 * 1080 = 5.625 units wide.
    return ScreenHeight() / pixels.y * pixels.x;
}

bool GameManager_Knife::Sound() { return store().integer(kSoundKey).value_or(1) == 1; }

void GameManager_Knife::setSound(bool on) { store().setInteger(kSoundKey, on ? 1 : 0); }

void SoundManager_KnifeHit::PlaySingle(const vantorel::Sound* clip, float vol) {
    if (!instance || !clip || !GameManager_Knife::Sound()) return;
    instance->efxSource->playOnce(*clip, vol);
}

void SoundManager_KnifeHit::PlayTimerSound() {
    if (!GameManager_Knife::Sound()) return;
    efxSource->clip = timeSfx;
    efxSource->play();
}

void SoundManager_KnifeHit::StopTimerSound() {
    efxSource->stop();
    efxSource->clip = nullptr;
}

void SoundManager_KnifeHit::onCreate() {
    object().tag = kMatchSoundPlayerTag;
    if (!claim(instance, *this)) return;
    efxSource = object().add<AudioSource>();
}

void DifficultyModes_Knife::SetModes(float value) {
    // The match is exact: a value of 0.5 is neither 0 nor 1, and so gets the fixed 0.2.
    if (value == 0) {
        minWaitTime = maxWaitTime = 1;
    } else if (value == 1) {
        minWaitTime = 0.6f;
        maxWaitTime = 0.8f;
    } else {
        minWaitTime = maxWaitTime = 0.2f;
    }
}

void DifficultyModes_Knife::onStart() {
    _slider->setValue(DefaultDifficulty);
    SetModes(_slider->value());
}

} // namespace vantorel::knifehit
