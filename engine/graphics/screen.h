#pragma once

#include "engine/core/colour.h"
#include "engine/scene/object.h"

namespace vantorel {

enum class Orientation { Portrait, Landscape };

/// The logical screen. A point on it is in logical pixels from its centre, y up.
struct Screen {
    static constexpr Vec2 kPortrait{1080, 1920};
    /// No window is wider or taller than this many screens: a ground seen over the bars that
    /// reaches so far never stops short of the window's edge.
    static constexpr float kWidestWindow = 8;

    Orientation orientation = Orientation::Portrait;

    /// The size, in logical pixels, of what the window shows: the screen and the bars beside it.
    /// The platform sets it as it draws; where nothing is drawn it is the screen's.
    Vec2 shown{};

    Vec2 size() const {
        return orientation == Orientation::Portrait ? kPortrait : Vec2{kPortrait.y, kPortrait.x};
    }
    Rect rect() const { return Rect::around({}, size()); }
    /// What the window shows, round the screen.
    Rect window() const { return Rect::around({}, glm::max(shown, size())); }
};

Screen& screen();

struct CanvasOptions {
    /// Canvases are drawn in this order; one below zero lies behind the world.
    int order = 0;
    /// Makes it opaque: this colour hides all that lies behind it, out to the edges of the window.
    std::optional<Colour> background;
    /// It covers the bars beside the screen too, for a ground or a veil that must not end in a
    /// hard line at the screen's edge in a window of another shape.
    bool overBars = false;
};

/// Puts the descendants of its object, which must be a top object, on the screen instead of in the
/// world. The object's rectangle is kept at the screen's size, or the window's.
class Canvas : public With<CanvasOptions> {
public:
    void onCreate() override { onLateFrame(); }
    void onLateFrame() override {
        const Vec2 size = overBars ? screen().window().size() : screen().size();
        if (object().size() != size) object().setSize(size);
    }
};

/// Cuts its object's descendants off at its bounds, for the eye and for the finger.
class Mask : public Component {};

/// Lets its object and their descendants be seen, and touched, over the bars beside the screen
/// too, though their canvas, or the world, keeps to the screen: for a veil that must dim the whole
/// window, or a side's ground that must not stop at the screen's edge in a window of another shape.
class OverBars : public Component {};

/// Makes a canvas and returns its object.
Object& addCanvas(std::string name = "Canvas", const CanvasOptions& options = {});

} // namespace vantorel
