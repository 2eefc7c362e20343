#pragma once

#include "engine/engine.h"

// What is only there to be seen.
namespace vantorel::Tank {

/// Rolls the tracks of its tank's picture on as far as the tank goes, backwards when it backs.
class Treads : public Component {
public:
    Treads(Sprite& left, Sprite& right) : left_(left), right_(right) {}

    void onStart() override { last_ = object().position(); }
    void onLateFrame() override {
        const Vec2 moved = object().position() - last_;
        last_ = object().position();
        const float rolled = dot(moved, object().up()) / left_->tile.y;
        for (Sprite* track : {left_.get(), right_.get()}) track->scroll.y -= rolled;
    }

private:
    Ref<Sprite> left_;
    Ref<Sprite> right_;
    Vec2 last_{};
};

} // namespace vantorel::Tank
