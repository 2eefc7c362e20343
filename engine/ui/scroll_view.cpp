#include "engine/ui/scroll_view.h"

#include "engine/core/clock.h"
#include "engine/graphics/view.h"
#include "engine/input/captures.h"

namespace vantorel {
namespace {

/// How quickly a fling dies away, per second.
constexpr float kFriction = 3.5f;
/// How quickly the speed of a fling follows the finger's, per second.
constexpr float kResponse = 18;
/// A touch on content that is faster than this, in pixels a second, only stops it.
constexpr float kStillFlying = 250;
constexpr float kPixelsPerNotch = 170;

} // namespace

void ScrollBar::setValue(float value) {
    value_ = clamp01(value);
    thumb_->setLocalPosition({thumb_->localPosition().x, (value_ - 0.5f) * travel()});
}

void ScrollBar::follow(const Touch& touch) {
    setValue(fromScreen(object(), touch.position).y / travel() + 0.5f);
}

bool ScrollView::claims(const Touch& touch) const {
    return touch.dragged || (touch.began() && std::abs(speed_) > kStillFlying);
}

void ScrollView::follow(const Touch& touch) {
    if (touch.began()) speed_ = 0;
    const float delta = clock().realDelta();
    speed_ = lerp(speed_, touch.delta.y / delta, clamp01(kResponse * delta));
    shift(touch.delta.y);
}

void ScrollView::onFrame() {
    if (input().wheel() != 0) {
        const Control* under = controlAt(input().primary().position);
        if (under && (under == bar_.get() || under->object().isWithin(object()))) {
            speed_ = 0;
            shift(-input().wheel() * kPixelsPerNotch);
        }
    }
    if (bar_->held()) speed_ = 0;
    if (held() || std::abs(speed_) < 1) return;
    shift(speed_ * clock().realDelta());
    speed_ /= 1 + kFriction * clock().realDelta();
}

void ScrollView::onLateFrame() {
    content_->setLocalPosition({0, (0.5f - bar_->value()) * hidden()});
}

void ScrollView::shift(float pixels) {
    const float wanted = bar_->value() - pixels / hidden();
    bar_->setValue(wanted);
    if (bar_->value() != wanted) speed_ = 0;
}

} // namespace vantorel
