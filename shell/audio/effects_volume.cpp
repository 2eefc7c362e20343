#include "shell/audio/effects_volume.h"

#include "shell/audio/volumes.h"

namespace vantorel {

void EffectsVol::onCreate() {
    audioEffectSource = object().get<AudioSource>();
    if (!instance) instance = this;
}

void EffectsVol::onStart() {
    if (!claim(instance, *this)) return object().setActive(false);
    object().keepAcrossLoads();
    SetEffectVolume(PlayerPrefController::GetEffectvol());
}

// Late in the frame, so that a source made in this frame never sounds at another volume.
void EffectsVol::onLateFrame() {
    if (!GameSceneList::contains(scene().name())) return;
    for (AudioSource* source : mixer().sources()) {
        if (source->object().tag != kOwnVolumeTag) source->volume = audioEffectSource->volume;
    }
}

} // namespace vantorel
