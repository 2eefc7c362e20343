/*
 * Carries one finger's hold on a widget from press to release. A press takes hold, drags with the
 * same id are followed, and a release or a disable goes through `end`, which reports the change
 * and tells the subclass through `letGo` whether it was a click.
 */
#include "engine/ui/control.h"

#include "engine/graphics/view.h"

namespace vantorel {

bool Control::covers(Vec2 screenPoint) const {
    return Seen{.object = &object(), .toScreen = toScreen(object())}.covers(screenPoint);
}

void Widget::onPress(const Touch& touch) {
    if (held() || !interactable) return;
    finger_ = touch.id;
    holdChanged.emit(true);
    follow(touch);
}

void Widget::onDrag(const Touch& touch) {
    if (touch.id == finger_ && interactable) follow(touch);
}

void Widget::onRelease(const Touch& touch) {
    if (touch.id != finger_) return;
    const bool lifted = interactable && !touch.cancelled();
    if (lifted) follow(touch);
    // A button that shrinks under the finger must not slip away from a tap on its edge.
    end(lifted && (!touch.dragged || covers(touch.position)));
}

void Widget::onDisable() { end(false); }

void Widget::end(bool clicked) {
    if (!held()) return;
    // Cleared before anything is reported, so a listener that disables the widget comes back to
    // `end`, finds nothing held, and `letGo` runs just once.
    finger_ = Touch::kNone;
    holdChanged.emit(false);
    letGo(clicked);
}

Toggle::Toggle(bool on, Group* group) : on_(on), group_(group) {
    if (on_ && group_) group_->chosen_ = this;
}

void Toggle::setOn(bool on) {
    if (on == on_) return;
    if (on && group_) {
        // `previous` can be this very toggle, since `setOn(false)` leaves `chosen_` as it was.
        if (const Ref<Toggle> previous = std::exchange(group_->chosen_, this);
            previous && previous != this) {
            previous->setOn(false);
        }
    }
    on_ = on;
    changed.emit(on_);
}

void Toggle::letGo(bool clicked) {
    // In a group a tap can only switch on; alone, it flips.
    if (clicked) setOn(group_ || !on_);
}

} // namespace vantorel
