#pragma once

#include "engine/input/input.h"
#include "engine/scene/object.h"

namespace vantorel {

/// Makes its object's rectangle take the touches that begin on it, on a canvas or in the world.
/// By itself it is a cover: it keeps them from whatever lies behind.
class Control : public Component {
public:
    /// Whether it takes over a touch that is on a control among its descendants.
    virtual bool claims(const Touch& /*touch*/) const { return false; }

    /// Whether its rectangle covers a point of the screen.
    bool covers(Vec2 screenPoint) const;
};

/// A control that is worked by one finger at a time, and only while it is interactable. One that is
/// not interactable still keeps touches from what lies behind it.
class Widget : public Control {
public:
    bool interactable = true;
    /// A finger has taken hold of it (true) or let go (false).
    Signal<bool> holdChanged;

    bool held() const { return finger_ != Touch::kNone; }

    void onPress(const Touch& touch) final;
    void onDrag(const Touch& touch) final;
    void onRelease(const Touch& touch) final;
    void onDisable() override;

protected:
    /// At the press, and in every frame while the finger stays down.
    virtual void follow(const Touch& /*touch*/) {}
    /// `clicked` if the finger was lifted over the widget.
    virtual void letGo(bool /*clicked*/) {}

private:
    void end(bool clicked);

    int finger_ = Touch::kNone;
};

class Button : public Widget {
public:
    explicit Button(Action action = {}) { clicked.connect(*this, std::move(action)); }

    /// A finger came down on it and was lifted on it.
    Signal<> clicked;

protected:
    void letGo(bool click) override {
        if (click) clicked.emit();
    }
};

/// A button that stays on or off. Of those that share a `group`, one is on.
class Toggle : public Widget {
public:
    class Group : public Component {
        friend class Toggle;
        Ref<Toggle> chosen_;
    };

    explicit Toggle(bool on = false, Group* group = nullptr);

    /// Within a group, the toggle that goes off reports before the one that comes on.
    Signal<bool> changed;

    bool on() const { return on_; }
    void setOn(bool on);

protected:
    void letGo(bool clicked) override;

private:
    bool on_;
    Ref<Group> group_;
};

/// Passes on, as signals, the touches that its object's control or touchable collider takes.
class PointerEvents : public Component {
public:
    Signal<const Touch&> pressed;
    Signal<const Touch&> dragged;
    Signal<const Touch&> released;

    void onPress(const Touch& touch) override { pressed.emit(touch); }
    void onDrag(const Touch& touch) override { dragged.emit(touch); }
    void onRelease(const Touch& touch) override { released.emit(touch); }
};

} // namespace vantorel
