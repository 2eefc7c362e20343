#pragma once

#include "games/ludo/seating.h"

namespace vantorel::ludo {

/// Shows each colour's highlight for as long as its `interact` object is not to be seen.
class BoardHighlighter2 : public Component {
public:
    PerColour<Ref<Object>> highlight;
    PerColour<Ref<Object>> interact;

    void onFrame() override {
        for (const TokenType type : kColours) highlight[type]->setActive(!interact[type]->active());
    }
};

/// Shows a progress bar in place of each avatar that is hidden.
class ProgressBarHide : public Component {
public:
    std::array<Ref<Object>, 3> avatar;
    std::array<Ref<Object>, 3> progressBar;

    void onFrame() override {
        for (std::size_t i = 0; i < avatar.size(); ++i) {
            progressBar[i]->setActive(!avatar[i]->activeSelf());
        }
    }
};

/// Scales its sprite to cover the camera's view several times over.
class FullScreenSprite : public Component {
public:
    void onStart() override {
        if (!object().find<Sprite>()) return;
        const Vec2 fit = camera().view().size() / 2.0f / object().size();
        object().setScale(kHalfViews * std::max(fit.x, fit.y));
    }

private:
    static constexpr float kHalfViews = 9;
};

/// Flies a picture across a canvas from one player to another.
class SendEmojiController : public Component {
public:
    /// In pixels a second.
    float speed = kSidewaysSpeed;

    void PlayAnimation(std::string sprite, const Object& sender, Object& receiver) {
        object().get<Sprite>().picture = std::move(sprite);
        target = receiver;
        object().setPosition(sender.position());
        runAnimation = true;
        object().setActive(true);
    }

    void onFrame() override {
        if (!runAnimation) return;
        const Vec2 goal = target->position();
        object().setPosition(moveTowards(object().position(), goal, speed * clock().delta()));
        const Vec2 left = goal - object().position();
        if (left.x > kFar) speed = kSidewaysSpeed;
        if (left.y > kFar) speed = kUpwardSpeed;
        if (length(left) >= kArrived) return;
        runAnimation = false;
        object().setActive(false);
    }

private:
    static constexpr float kSidewaysSpeed = 800;
    static constexpr float kUpwardSpeed = 1200;
    static constexpr float kFar = 50;
    static constexpr float kArrived = 0.001f;

    Ref<Object> target;
    bool runAnimation = false;
};

} // namespace vantorel::ludo
