/*
 * Drives the engine by a steady clock and passes it the desktop's input. Each round takes the
 * waiting events, runs as many logic frames as real time has earned, draws, and then waits for the
 * monitor or, when the picture stands still, for the next logic frame or event. The time left over
 * stays in owed_, which also tells the display how far past the last logic frame to draw. Touches
 * and the left mouse button both reach the engine as fingers.
 */
#include "platform/main_loop.h"

#include <chrono>
#include <thread>

#include "engine/core/clock.h"
#include "engine/input/input.h"

namespace vantorel {
namespace {

using Seconds = std::chrono::duration<double>;

/// After a longer hitch the game goes on from where it was, instead of racing to catch up.
constexpr double kLongestCatchUp = 0.1;
constexpr int kNapMilliseconds = 200;
// The finger number under which the mouse's left button and movements are reported.
constexpr Input::Finger kMouse = -1;

// By position on the keyboard, so that W, A, S and D stay together in every layout.
std::optional<Key> keyOf(SDL_Scancode code) {
    switch (code) {
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK: return Key::Back;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: return Key::Enter;
    case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
    case SDL_SCANCODE_UP: return Key::Up;
    case SDL_SCANCODE_DOWN: return Key::Down;
    case SDL_SCANCODE_LEFT: return Key::Left;
    case SDL_SCANCODE_RIGHT: return Key::Right;
    case SDL_SCANCODE_W: return Key::W;
    case SDL_SCANCODE_A: return Key::A;
    case SDL_SCANCODE_S: return Key::S;
    case SDL_SCANCODE_D: return Key::D;
    case SDL_SCANCODE_K: return Key::K;
    default: return std::nullopt;
    }
}

} // namespace

void MainLoop::run() {
    auto last = WallClock::now();
    for (;;) {
        // Nothing is drawn or presented while minimised, so this wait alone keeps the loop from
        // spinning. With a null event, SDL leaves what arrived in the queue for takeEvents.
        if (minimised_) SDL_WaitEventTimeout(nullptr, kNapMilliseconds);
        takeEvents();
        if (quitting_) return;
        const auto now = WallClock::now();
        // The clock is moved on even when minimised, so time spent that way is dropped instead of
        // being owed on return.
        const Seconds elapsed = now - std::exchange(last, now);
        if (minimised_) continue;
        const bool ran = advance(elapsed.count()) > 0;
        // A still picture stays still until a logic frame has run: an event alone moves nothing.
        if (ran || !still_) still_ = !display_.draw(engine_, owed_);
        if (still_) {
            // The moment when the next logic frame falls due: at 60 frames a second with 0.01 s
            // owed, about 6.7 ms after now.
            waitUntil(now + std::chrono::duration_cast<WallClock::duration>(
                                Seconds(1.0 / clock().frameRate - owed_)));
        } else {
            display_.present();
            // Where presenting does not wait for the monitor, this keeps the loop from spinning.
            std::this_thread::sleep_until(now + Seconds(0.9 * display_.refreshSeconds()));
        }
    }
}

void MainLoop::waitUntil(WallClock::time_point due) {
    // SDL waits in whole milliseconds and the cast drops the fraction, so the sleep at the end
    // covers the remainder. If `due` has passed, neither waits.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(due - WallClock::now());
    if (left.count() > 0 && SDL_WaitEventTimeout(nullptr, static_cast<int>(left.count())) != 0)
        return;
    std::this_thread::sleep_until(due);
}

int MainLoop::advance(double elapsed) {
    // At 60 frames a second, 0.005 s owed and 0.03 s elapsed make 0.035 s: two frames run and
    // about 0.0017 s is carried over. After a hitch of 2 s only 0.1 s is kept.
    owed_ = std::min(owed_ + elapsed, kLongestCatchUp);
    int frames = 0;
    for (; owed_ >= 1.0 / clock().frameRate; ++frames) {
        owed_ -= 1.0 / clock().frameRate;
        engine_.frame();
    }
    return frames;
}

void MainLoop::takeEvents() {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) take(event);
}

void MainLoop::take(const SDL_Event& event) {
    switch (event.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // A laptop's touch pad reports fingers too, but they are nowhere on the screen.
        if (SDL_GetTouchDeviceType(event.tfinger.touchId) > SDL_TOUCH_DEVICE_DIRECT) break;
        // SDL gives finger positions as shares of the window already, while mouse positions have
        // to go through mousePoint.
        const Vec2 point = display_.toScreen({event.tfinger.x, event.tfinger.y});
        if (event.type == SDL_FINGERDOWN) input().fingerDown(event.tfinger.fingerId, point);
        if (event.type == SDL_FINGERMOTION) input().fingerMove(event.tfinger.fingerId, point);
        if (event.type == SDL_FINGERUP) input().fingerUp(event.tfinger.fingerId, point);
        break;
    }
    case SDL_MOUSEMOTION:
        // SDL also reports touches as mouse events; taking these too would count one touch twice.
        if (event.motion.which == SDL_TOUCH_MOUSEID) break;
        input().hover(mousePoint(event.motion.x, event.motion.y));
        // Sent whether or not the button is held, so this finger can move without being down.
        input().fingerMove(kMouse, mousePoint(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: takeMouseButton(event.button); break;
    case SDL_MOUSEWHEEL: input().scroll(event.wheel.preciseY); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        const std::optional<Key> key = keyOf(event.key.keysym.scancode);
        // A held key counts as one press, except Backspace, whose repeats go through.
        if (key && (event.key.repeat == 0 || key == Key::Backspace))
            input().key(*key, event.type == SDL_KEYDOWN);
        break;
    }
    // Text comes apart from the keys, so it follows the keyboard's layout while keyOf goes by
    // position.
    case SDL_TEXTINPUT: input().type(event.text.text); break;
    case SDL_WINDOWEVENT: takeWindowEvent(event.window); break;
    // SDL turns SIGINT and SIGTERM into this event as well. The rest of the queue is still taken
    // before run returns.
    case SDL_QUIT: quitting_ = true; break;
    default: break;
    }
}

void MainLoop::takeMouseButton(const SDL_MouseButtonEvent& event) {
    if (event.which == SDL_TOUCH_MOUSEID) return;
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    // The right and middle buttons go in as keys, with no point.
    if (event.button == SDL_BUTTON_RIGHT) input().key(Key::SecondaryButton, down);
    if (event.button == SDL_BUTTON_MIDDLE) input().key(Key::MiddleButton, down);
    if (event.button != SDL_BUTTON_LEFT) return;
    if (down) {
        input().fingerDown(kMouse, mousePoint(event.x, event.y));
    } else {
        input().fingerUp(kMouse, mousePoint(event.x, event.y));
    }
}

void MainLoop::takeWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: engine_.setFocus(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: engine_.setFocus(false); break;
    // Acts at the next draw, which after a still picture comes with the next logic frame.
    case SDL_WINDOWEVENT_EXPOSED: display_.redrawAll(); break;
    case SDL_WINDOWEVENT_MINIMIZED: minimised_ = true; break;
    // Any one of these ends the naps in run and lets frames be drawn again.
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: minimised_ = false; break;
    default: break;
    }
}

} // namespace vantorel
