#pragma once

#include "shell/shell.h"

namespace vantorel::knifehit {

/// What the whole match shares: the stage, whether it is over, and the size of the view.
struct GameManager_Knife {
    static inline bool isGameOver = false;
    /// 1 to 5 while a match is played.
    static inline int Stage = 1;

    /// The visible height and width in world units; 0 with no camera.
    static float ScreenHeight();
    static float ScreenWidth();
    /// The stored switch for the game's effect sounds, on unless stored as anything but 1.
    static bool Sound();
    static void setSound(bool on);
};

struct SoundPlayerPieces {
    /// A button's click, and a ticking clock.
    const vantorel::Sound* btnSfx = nullptr;
    const vantorel::Sound* timeSfx = nullptr;
};

/// Plays the knives' and the targets' sounds. It lives in the play scene, tagged so that every way
/// out of the match takes it along.
class SoundManager_KnifeHit : public With<SoundPlayerPieces> {
public:
    static inline Ref<SoundManager_KnifeHit> instance;

    /// Nothing is heard while the sound switch is off.
    static void PlaySingle(const vantorel::Sound* clip, float vol = 1);
    void PlayTimerSound();
    void StopTimerSound();
    void PlaybtnSfx() const { PlaySingle(btnSfx); }

    void onCreate() override;

private:
    Ref<AudioSource> efxSource;
};

} // namespace vantorel::knifehit
