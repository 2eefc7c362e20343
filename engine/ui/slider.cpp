/*
 * Turns a finger's place into a value or a direction, and moves the handle and fill to match. The
 * slider keeps the chosen value apart from the shown one, which catches up in `onLateFrame`; a
 * stick has no such lag.
 */
#include "engine/ui/slider.h"

#include "engine/core/clock.h"
#include "engine/graphics/view.h"

namespace vantorel {

void Slider::setValue(float value) {
    // Rounded first and clamped after, so the limits hold even where they are not whole. A half
    // goes to the even neighbour: 2.5 becomes 2.
    value = std::clamp(wholeNumbers ? static_cast<float>(roundToEven(value)) : value, min, max);
    if (value == value_) return;
    value_ = value;
    changed.emit(value_);
}

Vec2 Slider::placeOf(float value) const {
    const Rect rect = object().rect();
    const float share = clamp01((value - min) / (max - min));
    return {lerp(rect.min.x + inset, rect.max.x - inset, reversed ? 1 - share : share),
            rect.centre().y};
}

void Slider::follow(const Touch& touch) {
    const float x = fromScreen(object(), touch.position).x;
    // Reversed, both differences change sign: with `min` at x = 100 and `max` at -100, a finger at
    // 50 gives -50 / -200, a quarter of the range.
    setValue(lerp(min, max, (x - placeOf(min).x) / (placeOf(max).x - placeOf(min).x)));
}

void Slider::onLateFrame() {
    show(glide > 0 ? lerp(shown_, value_, clamp01(glide * clock().realDelta())) : value_);
}

void Slider::show(float value) {
    shown_ = value;
    const Vec2 place = placeOf(value);
    if (handle) handle->setLocalPosition(place);
    if (!fill) return;
    // The fill reaches half its height past both points, so that round ends line up with the
    // track's.
    const Vec2 start = placeOf(min);
    fill->setLocalPosition((start + place) / 2.0f);
    fill->setSize({std::abs(place.x - start.x) + fill->size().y, fill->size().y});
}

void Stick::follow(const Touch& touch) {
    point(limited(fromScreen(object(), touch.position) / range, 1));
}

void Stick::point(Vec2 direction) {
    direction_ = direction;
    if (handle) handle->setLocalPosition(direction * range);
}

} // namespace vantorel
