#pragma once

#include <bitset>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace vantorel {

enum class Phase { Began, Moved, Held, Ended, Cancelled };

/// One finger, or the mouse while its primary button is down. Positions are points of the screen.
struct Touch {
    /// An id that no touch ever has.
    static constexpr int kNone = 5;
    /// How far a finger may wander, in logical pixels, and still be tapping.
    static constexpr float kSlop = 24;

    /// Stays the same from press to release; the lowest free number is used again.
    int id = kNone;
    Phase phase = Phase::Began;
    Vec2 position{};
    /// Where it came down.
    Vec2 start{};
    /// How far it has moved since the last frame.
    Vec2 delta{};
    /// Whether it has ever been further than `kSlop` from `start`.
    bool dragged = false;

    bool began() const { return phase == Phase::Began; }
    bool down() const { return phase != Phase::Ended && phase != Phase::Cancelled; }
    bool cancelled() const { return phase == Phase::Cancelled; }
    /// The point of the world under it.
    Vec2 world() const;
};

/// The first finger, for games that are played with one.
struct Pointer {
    /// Stays known between presses, and follows a hovering mouse.
    Vec2 position{};
    /// It came down in this frame.
    bool pressed = false;
    bool held = false;
    /// It was lifted in this frame. A cancelled touch ends `held` without this.
    bool released = false;

    Vec2 world() const;
};

enum class Key {
    Back,
    Enter,
    Backspace,
    Up,
    Down,
    Left,
    Right,
    W,
    A,
    S,
    D,
    K,
    SecondaryButton,
    MiddleButton,
    Count
};

/// Four keys read as a direction.
struct KeyAction {
    Key up;
    Key down;
    Key left;
    Key right;

    /// A unit vector, or zero.
    Vec2 value() const;
};

inline constexpr KeyAction kMoveKeys{Key::W, Key::S, Key::A, Key::D};
inline constexpr KeyAction kRotateKeys{Key::Up, Key::Down, Key::Left, Key::Right};

/// What the player is doing in this frame.
class Input {
public:
    /// The platform's own name for a finger.
    using Finger = std::int64_t;

    /// The touches that are the world's, in the order in which they came down; a touch that ends
    /// is listed once more, in that phase. A touch that began on a control belongs to it alone, and
    /// one that began before the scene was loaded belongs to nothing: neither is listed here.
    const std::vector<Touch>& touches() const { return free_; }
    /// The first of `touches()`.
    const Pointer& primary() const { return primary_; }
    /// Every finger on the screen, those of controls and of earlier scenes too.
    const std::vector<Touch>& everyTouch() const { return touches_; }
    /// Whether the key went down in this frame.
    bool pressed(Key key) const { return pressed_[static_cast<std::size_t>(key)]; }
    bool held(Key key) const { return held_[static_cast<std::size_t>(key)]; }
    /// Notches of the wheel in this frame; positive away from the user.
    float wheel() const { return wheel_; }
    /// UTF-8 text typed in this frame.
    const std::string& typed() const { return typed_; }

    // What the platform reports; it shows from the next frame on.

    void fingerDown(Finger finger, Vec2 position) {
        queue_.push_back({finger, Phase::Began, position});
    }
    void fingerMove(Finger finger, Vec2 position) {
        queue_.push_back({finger, Phase::Moved, position});
    }
    void fingerUp(Finger finger, Vec2 position) {
        queue_.push_back({finger, Phase::Ended, position});
    }
    void hover(Vec2 position);
    void key(Key key, bool down);
    void scroll(float notches) { nextWheel_ += notches; }
    void type(const std::string& text) { nextTyped_ += text; }
    /// Lets go of every key, and cancels every touch once what arrived before has happened: a tap
    /// made before the window lost the focus still acts.
    void cancelAll();

    // What the engine decides about each touch.

    /// A control has taken the touch, or it began in a scene that is going: from now on it is not
    /// the world's.
    void reserve(int id);
    /// The touches down now began in a scene that has gone, and act on nothing until lifted.
    void disownAll();
    /// Whether the touch belongs to a control or to a scene that has gone.
    bool spokenFor(int id) const;

    void beginFrame();

private:
    using Keys = std::bitset<static_cast<std::size_t>(Key::Count)>;
    struct Event {
        Finger finger = 0;
        Phase phase = Phase::Began;
        Vec2 position{};
    };

    /// False when the event has to wait for the next frame.
    bool apply(const Event& event);
    int freeId() const;
    void listFree();
    void followPrimary();

    std::vector<Event> queue_;
    std::vector<Touch> touches_;
    /// The platform's name for each of `touches_`.
    std::vector<Finger> fingers_;
    /// The ids of those of `touches_` that are spoken for.
    std::vector<int> spoken_;
    /// Those of `touches_` that are not.
    std::vector<Touch> free_;
    Pointer primary_;
    int primaryId_ = Touch::kNone;
    bool cancelling_ = false;
    Keys pressed_;
    Keys nextPressed_;
    Keys held_;
    float wheel_ = 0;
    float nextWheel_ = 0;
    std::string typed_;
    std::string nextTyped_;
};

Input& input();

} // namespace vantorel
