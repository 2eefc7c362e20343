/*
 * Sends both sliders' values to the music and effects players on each frame, so a drag is heard
 * before it is stored. The sliders start from the stored volumes, and `SaveAndExit` writes them
 * back.
 */
#include "shell/audio/options.h"

#include "shell/audio/effects_volume.h"
#include "shell/audio/music_player.h"

namespace vantorel {

void Options_Controller::onCreate() {
    if (!instance) instance = this;
}

void Options_Controller::onStart() {
    volumeSlider->setValue(PlayerPrefController::GetMasterVolume());
    EffectsSlider->setValue(PlayerPrefController::GetEffectvol());
}

void Options_Controller::onFrame() {
    if (MusicPlayer::instance) {
        // This overwrites a volume set elsewhere, on each frame that it runs.
        MusicPlayer::instance->SetVolume(volumeSlider->value());
    } else {
        logWarning("No music player Found... did you start form MainScene");
    }
    if (EffectsVol::instance) {
        EffectsVol::instance->SetEffectVolume(EffectsSlider->value());
    } else {
        logWarning("No Effect player Found... did you start form MainScene");
    }
}

void Options_Controller::SaveAndExit() {
    PlayerPrefController::SetMasterVolume(volumeSlider->value());
    PlayerPrefController::SetEffectVol(EffectsSlider->value());
}

} // namespace vantorel
