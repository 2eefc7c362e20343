#pragma once

#include "shell/shell.h"

// Pieces that the donut scenes do not place: a flip-book sprite, a sprite that covers the screen,
// and two listeners for buttons.
namespace vantorel::donut {

struct SpriteAnimationOptions {
    std::vector<std::string> animationFrames;
    /// Seconds that each frame shows.
    float frameDuration = 0.2f;
};

/// Shows its frames in turn, round and round.
class SpriteAnimation : public With<SpriteAnimationOptions> {
public:
    int currentFrameIndex = 0;
    float timeSinceLastFrame = 0;

    void onCreate() override { spriteRenderer = object().get<Sprite>(); }
    void onFrame() override {
        if (animationFrames.empty() || !spriteRenderer) return;
        timeSinceLastFrame += clock().delta();
        if (timeSinceLastFrame < frameDuration) return;
        spriteRenderer->picture = animationFrames[static_cast<std::size_t>(currentFrameIndex)];
        currentFrameIndex = (currentFrameIndex + 1) % static_cast<int>(animationFrames.size());
        timeSinceLastFrame = 0;
    }

private:
    Ref<Sprite> spriteRenderer;
};

struct AutoResizeOptions {
    /// Keeps the picture's proportions, and covers the screen all the same.
    bool isAspectRatio = false;
};

/// Stretches its sprite over the whole screen, for a camera centred on the origin.
class AutoResizeToScreen : public With<AutoResizeOptions> {
public:
    void onStart() override { ScreenSet(); }
    void ScreenSet() {
        const Vec2 corner = camera().toWorld(screen().size() / 2.0f);
        const Vec2 half = object().size() / 2.0f;
        if (half.x <= 0 || half.y <= 0) return;
        float a = corner.x / half.x;
        float b = corner.y / half.y;
        if (isAspectRatio) a = b = std::max(a, b);
        object().setScale({a, b});
    }
};

struct DoubleClickOptions {
    /// The longest gap between the two clicks, in seconds.
    float doubleClickDuration = 0.4f;
    Action onDoubleClick;
};

/// Raises `onDoubleClick` when its button is clicked twice in quick succession.
class ButtonDoubleClickListener : public With<DoubleClickOptions> {
public:
    std::uint8_t clicks = 0;
    /// The real time of the first click.
    double firstClickTime = -1e9;

    void onCreate() override {
        button = object().get<Button>();
        button->clicked.connect(*this, handler(&ButtonDoubleClickListener::onClick));
    }

private:
    void onClick() {
        const double now = clock().realTime();
        if (now - firstClickTime > doubleClickDuration) {
            clicks = 1;
            firstClickTime = now;
            return;
        }
        ++clicks;
        if (clicks == 1) firstClickTime = now;
        if (clicks >= 2) {
            if (button->interactable && onDoubleClick) onDoubleClick();
            clicks = 0;
        }
    }

    Ref<Button> button;
};

struct LongPressOptions {
    Action onPressRelease;
};

/// Swells its button under the finger and reports when the finger is lifted.
class ButtonLongPressListener : public With<LongPressOptions> {
public:
    bool isPointerDown = false;

    void onCreate() override {
        button = object().get<Button>();
        button->holdChanged.connect(*this, [this](bool held) { held ? down() : up(); });
    }

private:
    static constexpr float kSwell = 1.1f;
    static constexpr double kSwellSeconds = 0.2;

    void down() {
        isPointerDown = true;
        scaleTo(object(), kSwell, kSwellSeconds).ease(ease::outQuad);
    }
    void up() {
        isPointerDown = false;
        if (onPressRelease) onPressRelease();
        scaleTo(object(), 1, kSwellSeconds).ease(ease::outQuad);
    }

    Ref<Button> button;
};

} // namespace vantorel::donut
