#pragma once

#include "engine/engine.h"

namespace vantorel {

/// Plays the music through the hub and the menus, then fades it out and goes when play begins.
class MusicPlayer : public Component {
public:
    /// Empty once the music has faded, until the next hub.
    static inline Ref<MusicPlayer> instance;

    /// For a game whose menu is part of its play scene: play has begun, so the music may go.
    static void beginFadeOut() {
        if (instance) instance->fadeOutEnabled = true;
    }

    bool fadeOutEnabled = false;

    float SetVolume(float volume) { return object().get<AudioSource>().volume = volume; }

    void onCreate() override;
    void onStart() override;
    void onFrame() override;

private:
    static constexpr float kFadeCounterStart = 2;

    void undoFade();

    /// The fade runs while this is above 1.
    float secondsToFadeOut = kFadeCounterStart;
    std::optional<float> volumeBeforeFade_;
};

} // namespace vantorel
