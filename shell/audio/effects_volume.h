#pragma once

#include "engine/engine.h"

namespace vantorel {

/// A source on an object with this tag keeps its own volume.
inline const Tag kOwnVolumeTag{"MusicVol"};

/// Holds the effects volume, and gives it to every source of a play scene in every frame. So a game
/// balances its sounds by their `peak`, or by the gain of `playOnce`, not by a source's volume.
class EffectsVol : public Component {
public:
    /// Some games destroy the holder as they leave; the hub then brings a new one.
    static inline Ref<EffectsVol> instance;

    /// Its volume is the effects volume.
    Ref<AudioSource> audioEffectSource;
    /// The application is quitting.
    Signal<> a;

    float SetEffectVolume(float volume) { return audioEffectSource->volume = volume; }

    void onCreate() override;
    void onStart() override;
    void onLateFrame() override;
    void onQuit() override { a.emit(); }
};

} // namespace vantorel
