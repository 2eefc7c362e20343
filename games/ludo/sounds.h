#pragma once

#include "engine/engine.h"

namespace vantorel::ludo {

/// A wooden token taps the board.
inline const Sound kHopSound{
    {{.pitch = 620, .slideTo = 440, .seconds = 0.08f, .attack = 0.001f, .decay = 8},
     {.wave = Wave::Noise, .seconds = 0.02f, .gain = 0.4f, .attack = 0.001f, .lowPass = 4000}},
    0.7f};

inline const Sound kUnlockSound{
    {{.wave = Wave::Triangle, .pitch = 330, .slideTo = 780, .seconds = 0.25f, .decay = 3}}, 0.35f};

/// A knock, and a slide whistle all the way down.
inline const Sound kCaptureSound{
    {{.pitch = 220, .slideTo = 120, .seconds = 0.14f, .attack = 0.001f, .decay = 7},
     {.pitch = 900,
      .slideTo = 240,
      .at = 0.06f,
      .seconds = 0.6f,
      .gain = 0.5f,
      .attack = 0.02f,
      .decay = 2,
      .vibrato = 14}},
    0.5f};

/// Plays the hops, from the first match to the end of the run. Put it on an object of its own.
class SoundManager : public Component {
public:
    static inline Ref<SoundManager> instance;

    void PlaySFX(const Sound& clip) const {
        sfxAudioSource->clip = &clip;
        sfxAudioSource->play();
    }

    void onCreate() override {
        if (!claim(instance, *this)) return;
        object().keepAcrossLoads();
        sfxAudioSource = object().add<AudioSource>();
    }

private:
    Ref<AudioSource> sfxAudioSource;
};

} // namespace vantorel::ludo
