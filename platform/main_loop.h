#pragma once

#include <chrono>

#include "platform/display.h"

namespace vantorel {

/// Feeds the desktop's events to the engine, and runs and draws its frames as real time asks.
class MainLoop {
public:
    MainLoop(Engine& engine, Display& display) : engine_(engine), display_(display) {}

    /// Returns when the window is closed, the game quits, or SIGTERM or SIGINT arrives.
    void run();

    /// Hands the engine the events that have arrived.
    void takeEvents();
    /// Runs the logic frames that `elapsed` more seconds of real time call for, and returns how
    /// many.
    int advance(double elapsed);

private:
    using WallClock = std::chrono::steady_clock;

    /// Sleeps until `due`, or until an event arrives.
    void waitUntil(WallClock::time_point due);
    void take(const SDL_Event& event);
    void takeMouseButton(const SDL_MouseButtonEvent& event);
    void takeWindowEvent(const SDL_WindowEvent& event);
    Vec2 mousePoint(int x, int y) const {
        return display_.toScreen(Vec2{x, y} / display_.windowSize());
    }

    Engine& engine_;
    Display& display_;
    /// Real time that no logic frame has covered yet.
    double owed_ = 0;
    bool minimised_ = false;
    /// Whether the picture was the same as the one before at its last drawing.
    bool still_ = false;
    bool quitting_ = false;
};

} // namespace vantorel
