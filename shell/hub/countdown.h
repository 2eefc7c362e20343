#pragma once

#include "engine/engine.h"

namespace vantorel {

/// A game's sound player that outlives its scenes carries this tag, so that the shared exit can
/// remove it without knowing the game.
inline const Tag kMatchSoundPlayerTag{"MatchSoundPlayer"};

/// A count whose numbers land a beat apart, each with a shiver and a beep.
struct Count {
    /// Shows number 0, 1, 2, and so on.
    std::function<void(int)> show;
    int numbers = 3;
    /// Seconds from one number to the next.
    double beat = 0.7;
    /// What shivers as each number lands, and how far it swells.
    std::vector<Ref<Object>> shivers;
    Vec2 swell{};
    Ref<AudioSource> speaker;
    const Sound* beep = nullptr;
};

/// A moment's pause, then the numbers; the last one's beat is waited out too.
Routine countIn(Count count);

/// The start countdown's pause before its first number, and its beat.
inline constexpr double kCountdownLeadIn = 0.1;
inline constexpr double kCountdownBeat = 0.7;

struct CountdownOptions {
    float TimeLeftTostartgame = 3;
    Ref<Sprite> CountdownTimerText;
    /// The same count turned to a second reader at the other end, shown while it is active.
    Ref<Sprite> farCopy;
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
    static constexpr int kCounts = 3;
    /// From its start to its "go", in seconds.
    static constexpr double kSecondsToGo = kCountdownLeadIn + kCounts * kCountdownBeat;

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
    /// The count's pictures that are shown: one, or one for each reader.
    std::vector<Ref<Sprite>> shown() const;
    Routine PlaySoundEvery(int times);
    void TimeBeforeGameStart();
};

} // namespace vantorel
