/*
 * Routes each touch to one holder from press to release. In a frame claim must run before deliver:
 * it records the holders among the controls, and deliver then makes the calls, offering to
 * colliders only new touches without a record. The captures_ map links the two and carries a touch
 * from frame to frame.
 */
#include "engine/input/captures.h"

#include "engine/graphics/view.h"
#include "engine/physics/queries.h"
#include "engine/scene/scene.h"
#include "engine/ui/control.h"

namespace vantorel {
namespace {

/// The control above `holder` that claims this touch for itself, or null.
Control* claimant(const Component& holder, const Touch& touch) {
    // The search starts at the parent, so a holder cannot claim its own touch from itself.
    const Object* parent = holder.object().parent();
    Control* above = parent ? parent->findAbove<Control>() : nullptr;
    return above && above->running() && above->claims(touch) ? above : nullptr;
}

} // namespace

Control* controlAt(Vec2 screenPoint) {
    const std::vector<Seen> seen = everythingSeen();
    // Walks from the front backwards. Objects without a running control are passed over, so they
    // do not block a control behind them.
    for (auto front = seen.rbegin(); front != seen.rend(); ++front) {
        auto* control = front->object->find<Control>();
        if (control && control->running() && front->covers(screenPoint)) return control;
    }
    return nullptr;
}

void Captures::claim() {
    for (const Touch& touch : input().everyTouch()) {
        if (!touch.began() || input().spokenFor(touch.id)) continue;
        if (scene().leaving()) {
            input().reserve(touch.id);
            continue;
        }
        Control* control = controlAt(touch.position);
        if (!control) continue;
        Control* above = claimant(*control, touch);
        captures_[touch.id] = {.holder = above ? *above : *control};
        // This takes the touch off the world's list. It leaves the list being looped over
        // unchanged.
        input().reserve(touch.id);
    }
}

void Captures::deliver() {
    for (const Touch& touch : input().everyTouch()) {
        if (scene().leaving()) {
            // The first choice stands: a second finger must not act on a scene that is as good as
            // gone.
            release(touch, Phase::Cancelled);
            input().reserve(touch.id);
        } else if (!touch.began()) {
            follow(touch);
        } else if (const auto claimed = captures_.find(touch.id); claimed != captures_.end()) {
            // A control hidden since the claim keeps the touch, and so nothing else gets it.
            const Ref<Component> holder = claimed->second.holder;
            if (holder && holder->running()) {
                press(touch, *holder);
            } else {
                // The touch stays reserved, so the world does not get it either, and later frames
                // find no capture to follow.
                captures_.erase(claimed);
            }
        } else if (Collider* collider = touchableAt(touch.position)) {
            // A collider's touch is not reserved, so it also stays in the input's list of the
            // world's touches.
            press(touch, *collider);
        }
    }
}

void Captures::cancelAll() {
    // The ids are copied first because release removes entries from the map.
    std::vector<int> held;
    for (const auto& [id, capture] : captures_) held.push_back(id);
    for (const int id : held) release({.id = id}, Phase::Cancelled);
}

void Captures::press(const Touch& touch, Component& holder) {
    Capture& capture = captures_[touch.id] = {.holder = holder};
    holder.object().tell(Calls::kPointer, [&](Component& listener) {
        // Noted before the call, so that a listener whose onPress throws is still on the list for
        // the release.
        capture.listeners.emplace_back(listener);
        listener.onPress(touch);
    });
}

void Captures::release(Touch touch, Phase phase) {
    // The entry leaves the map before anyone is called, so a listener that causes another release
    // of this touch finds nothing, and no one hears it twice.
    const auto capture = captures_.extract(touch.id);
    if (!capture) return;
    touch.phase = phase;
    for (const Ref<Component>& listener : capture.mapped().listeners) {
        if (listener) guarded([&] { listener->onRelease(touch); });
    }
}

void Captures::follow(const Touch& touch) {
    const auto found = captures_.find(touch.id);
    if (found == captures_.end()) return;
    const Ref<Component> holder = found->second.holder;
    if (!holder || !holder->running()) return release(touch, Phase::Cancelled);
    // A control above may claim a touch later than its first frame. The old holder hears a cancel,
    // the new one a press, and the second pass gives it this frame's drag or release as well. Each
    // pass moves further up the tree, so this ends.
    if (Control* above = claimant(*holder, touch)) {
        release(touch, Phase::Cancelled);
        press(touch, *above);
        return follow(touch);
    }
    if (!touch.down()) return release(touch, touch.phase);
    // Called in every frame the finger is down, even when it has not moved.
    holder->object().tell(Calls::kPointer, [&](Component& listener) { listener.onDrag(touch); });
}

} // namespace vantorel
