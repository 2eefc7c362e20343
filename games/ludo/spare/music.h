#pragma once

#include "engine/engine.h"

namespace vantorel::ludo {

/// Keeps the source on its object, and so a tune, through scene loads.
class MainMusicTheme : public Component {
public:
    static inline Ref<MainMusicTheme> instance;

    void PlayMusic() const {
        if (!_audioSource->playing()) _audioSource->play();
    }
    void StopMusic() const { _audioSource->stop(); }

    void onCreate() override {
        _audioSource = object().get<AudioSource>();
        if (claim(instance, *this)) object().keepAcrossLoads();
    }

private:
    Ref<AudioSource> _audioSource;
};

} // namespace vantorel::ludo
