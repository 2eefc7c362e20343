#pragma once

#include "games/frozenbeaks/rink.h"

namespace vantorel::frozenbeaks {

class FrozenBeaks_Fish;

/// A penguin's stick. It stays where it is drawn, and tells the penguin when a finger comes down
/// and when it lifts. Its direction keeps its last value after the finger lifts, so that a slide
/// goes on the way the penguin last walked.
class FrozenBeaks_PenguinJoystick : public Stick {
public:
    /// A finger holds the stick.
    bool isPointerDown = false;
    /// The last finger has lifted, and none has come down since.
    bool isPointerUp = false;

    void onCreate() override;

protected:
    /// The handle springs back to the centre; the direction stays.
    void letGo(bool clicked) override;
};

struct PenguinOptions {
    /// Walking speed, in units a second.
    float moveSpeed = 5;
    /// Sliding speed, in units a second.
    float slideSpeed = 3;
    /// Seconds.
    float maxSlideDuration = 4;
    Ref<FrozenBeaks_PenguinJoystick> joystick;
    Ref<Animator> animator;
    Ref<Trail> trail;
    const Sound* fallClipAudio = nullptr;
};

/// A penguin steered by a person. While the finger is down it walks the stick's way; when the
/// finger lifts it slides on more slowly for up to four seconds and then stands a second. A wall
/// turns a slide back, bumping the other penguin stands both a second, a fish touched is eaten,
/// and the hole takes the penguin out of play for 4.8 s.
class FrozenBeaks_PenguinController : public With<PenguinOptions> {
public:
    float slideTimer = 0;
    Ref<Body> rb;
    /// The last way it walked, of length 1 (or 0 after a fall).
    Vec2 lastDirection{};
    bool isSliding = false;
    /// Walking, with a finger on the stick.
    bool isMoving = false;
    /// Touching a wall.
    bool isCollidingScreen = false;
    /// Whether the next release slides: every other one only flips this, and the slide starts
    /// in the frame after.
    bool shouldSlide = true;
    bool canMove = false;
    bool collidedPlayer = false;
    Vec3 initialPosition{};
    Vec2 initialScale{1, 1};
    Quat initialRotation{1, 0, 0, 0};

    /// Lets it move again after a lock.
    void ChangeCanMove() { canMove = true; }
    /// Handlers that nothing calls: one stops the penguin, the other lets it slide on.
    void OnPointerDown();
    void OnPointerUp();

    /// Whether it is out of play in the hole, or on its way back from it.
    bool falling() const { return falling_; }

    void onStart() override;
    void onFrame() override;
    void onContactEnter(const Contact& contact) override;
    void onContactStay(const Contact& contact) override;
    void onContactExit(const Contact& contact) override;
    void onTriggerEnter(Collider& other) override;

private:
    void walk();
    void release();
    void startSlide();
    void endSlide();
    /// Stands it still for a second.
    void lock();
    void animate();
    Routine fall(Ref<Object> hole);

    Task unlock_;
    Ref<AudioSource> voice_;
    bool falling_ = false;
};

/// A fish that a penguin has touched: scores for it, unless it has already eaten that fish, and
/// sends the fish off.
void eat(Object& eater, FrozenBeaks_Fish& fish);

/// Plays the splash of the hole, which its first two children make.
void splash(Object& hole);

} // namespace vantorel::frozenbeaks
