#pragma once

#include "engine/engine.h"

namespace vantorel {

/// A game's sound player that outlives its scenes carries this tag, so that the shared exit can
/// remove it without knowing the game.
inline constexpr const char* kMatchSoundPlayerTag = "MatchSoundPlayer";

struct CountdownOptions {
    float TimeLeftTostartgame = 3;
    Ref<Sprite> CountdownTimerText;
    Ref<Object> TimerCanvas;
    /// The three counts in the order shown, and the start picture.
    std::array<std::string, 4> no;
    const Sound* Timerbeep = nullptr;
    const Sound* Whistle = nullptr;
    Vec2 puchforce{};
    /// Shows the banner when the countdown ends.
    bool ShowBanner = false;
};

/// Three, two, one, go. Make one with `kit::countdown`.
class Timer_Counter : public With<CountdownOptions> {
public:
    static inline Ref<Timer_Counter> instance;

    /// True from 2.5 s on. A game that sets it early must hide `TimerCanvas` itself; one that
    /// clears it gets it back 9.5 s later.
    bool GameStart = false;

    void PlayAnimation() { start(PlaySoundEvery(kCounts)); }
    /// Exit buttons. The second also removes a match's sound player.
    static void Exit();
    static void ExitButton();

    void onCreate() override;
    void onEnable() override { PlayAnimation(); }
    void onStart() override { TimerCanvas->setActive(true); }
    void onFrame() override { TimeBeforeGameStart(); }

private:
    static constexpr int kCounts = 3;

    Routine PlaySoundEvery(int times);
    void TimeBeforeGameStart();
};

} // namespace vantorel
