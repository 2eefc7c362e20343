/*
 * Holds one music player across scene loads and fades it out over about a second, at once in a
 * plain play scene, or after `beginFadeOut` in one with its own menu. Loading the hub before the
 * fade ends restores the volume.
 */
#include "shell/audio/music_player.h"

#include "shell/audio/volumes.h"
#include "shell/hub/return_to_hub.h"

namespace vantorel {
namespace {

constexpr int kFrameRate = 60;

} // namespace

void MusicPlayer::onCreate() {
    clock().frameRate = kFrameRate;
    if (!instance) instance = this;
}

void MusicPlayer::onStart() {
    if (!claim(instance, *this)) return object().setActive(false);
    object().keepAcrossLoads();
    SetVolume(PlayerPrefController::GetMasterVolume());
    scene().loaded.connect(*this, [this] {
        if (scene().buildIndex() == kHub) undoFade();
    });
}

void MusicPlayer::onFrame() {
    const std::string& here = scene().name();
    if (!GameSceneList::contains(here) || (GameSceneList::holdsItsMenu(here) && !fadeOutEnabled))
        return;
    if (secondsToFadeOut <= 1) return destroy(object());

    const float volume = object().get<AudioSource>().volume;
    if (!volumeBeforeFade_) volumeBeforeFade_ = volume;
    secondsToFadeOut -= clock().delta();
    // The steps add up to about 0.69 (ln 2) as the counter falls from 2 to 1, so 0.6 reaches
    // silence early and 0.8 ends near 0.11.
    SetVolume(std::max(volume - clock().delta() / secondsToFadeOut, 0.0f));
}

// A game that is left within the second of the fade must not leave the hub's music quiet.
void MusicPlayer::undoFade() {
    if (const auto volume = std::exchange(volumeBeforeFade_, std::nullopt)) SetVolume(*volume);
    secondsToFadeOut = kFadeCounterStart;
    fadeOutEnabled = false;
}

} // namespace vantorel
