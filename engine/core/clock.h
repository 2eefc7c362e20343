#pragma once

#include <cstdint>

namespace vantorel {

/// Seconds of game time in one physics step.
inline constexpr float kPhysicsStep = 0.02f;

/// The time of the run. A frame lasts exactly 1 / `frameRate` of real time, whatever the display
/// does.
class Clock {
public:
    /// Seconds of game time in a second of real time; 0 pauses. A change counts from the next
    /// frame.
    double scale = 1;
    /// Logic frames in a second.
    int frameRate = 60;

    /// Seconds of game time in this frame.
    float delta() const { return static_cast<float>(delta_); }
    double exactDelta() const { return delta_; }
    /// Seconds of real time in this frame.
    float realDelta() const { return static_cast<float>(realDelta_); }
    /// Seconds of game time since the run began.
    double time() const { return time_; }
    /// Seconds of real time since the run began.
    double realTime() const { return realTime_; }
    std::uint64_t frame() const { return frame_; }

    void tick() {
        realDelta_ = 1.0 / frameRate;
        delta_ = realDelta_ * scale;
        realTime_ += realDelta_;
        time_ += delta_;
        ++frame_;
    }

private:
    double delta_ = 0;
    double realDelta_ = 0;
    double time_ = 0;
    double realTime_ = 0;
    std::uint64_t frame_ = 0;
};

Clock& clock();

/// Measures a wait. The frame in which it is made is not charged.
class Stopwatch {
public:
    /// Counts real time instead of game time, and so runs on through a pause.
    bool realTime = false;

    double elapsed() const {
        return realTime ? clock().realTime() - realStart_ : clock().time() - start_;
    }

    /// Whether `seconds` have gone by. Never in the frame in which the stopwatch was made.
    bool passed(double seconds) const {
        // A thousandth of a frame's grace, so that rounding never costs a whole frame.
        const double grace = 1e-3 * (realTime ? clock().realDelta() : clock().delta());
        return clock().frame() > frame_ && elapsed() >= seconds - grace;
    }

private:
    double start_ = clock().time();
    double realStart_ = clock().realTime();
    std::uint64_t frame_ = clock().frame();
};

} // namespace vantorel
