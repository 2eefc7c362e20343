#pragma once

#include "shell/shell.h"

namespace vantorel::trickycups {

struct SplashSettings {
    /// The first three are shown in turn.
    std::vector<std::string> countDownImage;
    Ref<Sprite> countImage;
    Vec2 puchforce{0.2f, 0.2f};
    const Sound* Timerbeep = nullptr;
};

/// Counts three between two rounds, then brings in the next.
class RoundNumber_TrickyCups : public With<SplashSettings> {
public:
    Ref<AudioSource> audioSource;

    void onCreate() override { audioSource = object().get<AudioSource>(); }
    void onEnable() override;
    void onDisable() override { countImage->picture = countDownImage.at(0); }

private:
    Routine Splash(int images);
};

} // namespace vantorel::trickycups
