#pragma once

#include "engine/engine.h"
#include "shell/audio/volumes.h"

namespace vantorel {

struct VolumeSliders {
    Ref<Slider> volumeSlider;
    Ref<Slider> EffectsSlider;
};

/// The options panel: its sliders are heard at once, and stored by `SaveAndExit`.
class Options_Controller : public With<VolumeSliders> {
public:
    static inline Ref<Options_Controller> instance;

    void SaveAndExit();

    void onCreate() override;
    void onStart() override;
    void onFrame() override;
};

} // namespace vantorel
