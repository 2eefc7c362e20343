#pragma once

#include "engine/ui/control.h"

namespace vantorel {

/// An upright scroll bar. Its value is 1 at the top and 0 at the bottom.
class ScrollBar : public Widget {
public:
    /// `thumb` is a child, moved along y.
    explicit ScrollBar(Object& thumb) : thumb_(thumb) {}

    float value() const { return value_; }
    void setValue(float value);

    void onEnable() override { setValue(value_); }

protected:
    void follow(const Touch& touch) override;

private:
    float travel() const { return object().size().y - thumb_->size().y; }

    Ref<Object> thumb_;
    float value_ = 1;
};

/// A window on something taller, moved by a drag, a fling, the wheel or the bar. Give its object a
/// `Mask`. A drag that begins on a control inside it becomes a scroll, and no click.
class ScrollView : public Widget {
public:
    /// `content` is a child with its pivot at its centre. The bar's value is the scroll position.
    ScrollView(Object& content, ScrollBar& bar) : content_(content), bar_(bar) {}

    bool claims(const Touch& touch) const override;
    void onEnable() override { onLateFrame(); }
    void onFrame() override;
    void onLateFrame() override;

protected:
    void follow(const Touch& touch) override;

private:
    float hidden() const { return std::max(content_->size().y - object().size().y, 1.0f); }
    /// Moves the content up by `pixels`.
    void shift(float pixels);

    Ref<Object> content_;
    Ref<ScrollBar> bar_;
    float speed_ = 0;
};

} // namespace vantorel
