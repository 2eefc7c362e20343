#pragma once

#include "engine/ui/control.h"

namespace vantorel {

struct SliderOptions {
    float min = 0;
    float max = 1;
    bool wholeNumbers = false;
    /// Puts `min` at the right end.
    bool reversed = false;
    /// How far from each end of the rectangle the handle stops.
    float inset = 0;
    /// A child that is moved along x to show the value.
    Ref<Object> handle;
    /// A child that is stretched from the end of `min` to the handle.
    Ref<Object> fill;
    /// How quickly the handle glides after the value, per second; at 0 it jumps.
    float glide = 0;
};

/// Chooses a value along its object's x axis. Turn the object for an upright one.
class Slider : public With<SliderOptions, Widget> {
public:
    /// Whether by a finger or by `setValue`.
    Signal<float> changed;

    float value() const { return value_; }
    /// Keeps the value within the range, and whole if need be.
    void setValue(float value);
    /// Where the handle stands for a value, in the object's coordinates.
    Vec2 placeOf(float value) const;

    void onEnable() override { show(value_); }
    void onLateFrame() override;

protected:
    void follow(const Touch& touch) override;

private:
    void show(float value);

    float value_ = 0;
    float shown_ = 0;
};

struct StickOptions {
    /// How far the handle travels from the centre, for a direction of length 1.
    float range = 100;
    /// A child that shows where the finger is.
    Ref<Object> handle;
};

/// A stick on the screen, centred on its object's position.
class Stick : public With<StickOptions, Widget> {
public:
    /// Of length 0 to 1, along the object's own axes. Zero while no finger holds it.
    Vec2 direction() const { return direction_; }

protected:
    void follow(const Touch& touch) override;
    void letGo(bool /*clicked*/) override { point({}); }

private:
    void point(Vec2 direction);

    Vec2 direction_{};
};

} // namespace vantorel
