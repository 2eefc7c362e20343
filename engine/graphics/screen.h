#pragma once

#include "engine/core/colour.h"
#include "engine/scene/object.h"

namespace vantorel {

enum class Orientation { Portrait, Landscape };

/// The logical screen. A point on it is in logical pixels from its centre, y up.
struct Screen {
    static constexpr Vec2 kPortrait{1080, 1920};

    Orientation orientation = Orientation::Portrait;

    Vec2 size() const {
        return orientation == Orientation::Portrait ? kPortrait : Vec2{kPortrait.y, kPortrait.x};
    }
    Rect rect() const { return Rect::around({}, size()); }
};

Screen& screen();

struct CanvasOptions {
    /// Canvases are drawn in this order; one below zero lies behind the world.
    int order = 0;
    /// Makes it opaque: this colour hides all that lies behind it, out to the edges of the window.
    std::optional<Colour> background;
};

/// Puts the descendants of its object, which must be a top object, on the screen instead of in the
/// world. The object's rectangle is kept at the screen's size.
class Canvas : public With<CanvasOptions> {
public:
    void onCreate() override { onLateFrame(); }
    void onLateFrame() override {
        if (object().size() != screen().size()) object().setSize(screen().size());
    }
};

/// Cuts its object's descendants off at its bounds, for the eye and for the finger.
class Mask : public Component {};

/// Makes a canvas and returns its object.
Object& addCanvas(std::string name = "Canvas", const CanvasOptions& options = {});

} // namespace vantorel
