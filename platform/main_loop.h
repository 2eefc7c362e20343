#pragma once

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
    /// Runs the logic frames that `elapsed` more seconds of real time call for.
    void advance(double elapsed);

private:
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
    bool quitting_ = false;
};

} // namespace vantorel
