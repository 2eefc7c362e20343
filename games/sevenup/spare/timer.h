#pragma once

#include "shell/shell.h"

namespace vantorel::sevenup {

struct TimerOptions {
    float TimeLeftTostartgame = 3;
    Ref<Label> CountdownTimerText;
    /// Its first two children are the count and its backing.
    Ref<Object> TimerCanvas;
    const Sound* Whistle = nullptr;
    const Sound* Timerbeep = nullptr;
};

/// A plain start countdown: the seconds count down in a label, and a whistle starts play.
class Timer : public With<TimerOptions> {
public:
    static inline Ref<Timer> instance;

    /// The whistle is still to come.
    bool playaudio = true;
    bool GameStart = false;
    Ref<AudioSource> audioSource;

    /// One frame of the countdown; call it every frame until play starts.
    void TimeBeforeGameStart();
    /// Beeps `times` times, `t` seconds apart.
    Routine PlaySoundEvery(float t, int times);

    void onCreate() override {
        if (!instance) instance = this;
    }
    void onStart() override { audioSource = object().get<AudioSource>(); }
};

} // namespace vantorel::sevenup
