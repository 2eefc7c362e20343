#pragma once

#include <map>

#include "engine/input/input.h"
#include "engine/scene/object.h"

namespace vantorel {

class Control;

/// Gives each touch to the control, or else the touchable collider, that it began on, and keeps it
/// there.
class Captures {
public:
    /// Decides which of this frame's new touches the controls take, before anything acts on them.
    void claim();
    /// Makes this frame's press, drag and release calls.
    void deliver();
    /// Cancels every touch that is held, as the scene goes.
    void cancelAll();

private:
    struct Capture {
        Ref<Component> holder;
        /// Who heard the press, and so is owed the release even when hidden by then.
        std::vector<Ref<Component>> listeners;
    };

    void press(const Touch& touch, Component& holder);
    void release(Touch touch, Phase phase);
    void follow(const Touch& touch);

    std::map<int, Capture> captures_;
};

/// The foremost running control under a point of the screen, or null.
Control* controlAt(Vec2 screenPoint);

/// Whether a touch at this point would go to a control instead of the world.
inline bool isOverControl(Vec2 screenPoint) { return controlAt(screenPoint) != nullptr; }

} // namespace vantorel
