#pragma once

#include "engine/engine.h"

namespace vantorel::tictactoe {

struct MixerControls {
    /// For the master, music and effects levels, in decibels.
    std::array<Ref<Slider>, 3> volumes;
    Ref<AudioSource> click;
};

/// Keeps three mixer levels in the store, and in step with their sliders.
class AudioController : public With<MixerControls> {
public:
    void clickAudio() { click->play(); }
    static void setMasterVolume(float v) { setLevel(kLevels[0], v); }
    static void setBgVolume(float v) { setLevel(kLevels[1], v); }
    static void setSfxVolume(float v) { setLevel(kLevels[2], v); }

    void onStart() override {
        for (std::size_t i = 0; i < kLevels.size(); ++i) {
            volumes[i]->changed.connect(*this, [i](float v) { setLevel(kLevels[i], v); });
            if (!store().real(kLevels[i])) store().setReal(kLevels[i], 0);
            volumes[i]->setValue(*store().real(kLevels[i]));
        }
    }

private:
    static constexpr std::array kLevels{"master", "bg", "sfx"};

    static void setLevel(const char* name, float decibels) {
        mixer().setLevel(name, decibels);
        store().setReal(name, decibels);
    }
};

/// Keeps one object tagged "music" for the rest of the run.
class bgMusicLoop : public Component {
public:
    void onCreate() override {
        if (scene().findAllTagged("music").size() > 1) return destroy(object());
        object().keepAcrossLoads();
    }
};

} // namespace vantorel::tictactoe
