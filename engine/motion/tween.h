#pragma once

#include "engine/core/colour.h"
#include "engine/motion/ease.h"
#include "engine/scene/object.h"

namespace vantorel {

struct TweenState;

/// A change that takes time. It dies with its object but runs on while that is inactive. It starts
/// from whatever value it finds when its delay is over, and eases out quadratically by default.
/// When two change the same property the newer wins; the older still completes on time.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}

    Tween ease(Ease ease) const;
    Tween delay(double seconds) const;
    /// Plays `times` times in all.
    Tween loop(int times = kForever) const;
    /// Goes there and back, `times` times in all.
    Tween pingPong(int times = kForever) const;
    /// Runs through pauses and slow motion.
    Tween inRealTime() const;
    /// Adds something to do on completion; never done for a tween that is cancelled.
    Tween then(Action completion) const;

    bool running() const;
    /// Stops it where it is.
    void cancel() const;
    /// Jumps to its end and runs its completions.
    void complete() const;

private:
    template <class Change>
    Tween edit(Change change) const;

    std::weak_ptr<TweenState> state_;
};

/// To a position in the world, however its parents move meanwhile.
Tween moveTo(Object& object, Vec2 position, double seconds);
Tween moveTo(Object& object, Vec3 position, double seconds);
Tween moveYTo(Object& object, float y, double seconds);
Tween moveLocalTo(Object& object, Vec2 position, double seconds);
Tween moveLocalYTo(Object& object, float y, double seconds);
Tween scaleTo(Object& object, Vec2 scale, double seconds);
Tween scaleTo(Object& object, float scale, double seconds);
/// To a local angle about z, the short way round.
Tween turnTo(Object& object, float angle, double seconds);
/// Through `angle` about one of its own axes, however many turns that is.
Tween turnBy(Object& object, float angle, double seconds, Vec3 axis = kAxisZ);
/// To a local rotation, the short way round.
Tween rotateTo(Object& object, Quat rotation, double seconds);
/// Its `opacity`, and so that of all its descendants.
Tween fadeTo(Object& object, float opacity, double seconds);
/// The colour of the sprite, shape, label or line on it.
Tween tintTo(Object& object, Colour colour, double seconds);
Tween resizeTo(Object& object, Vec2 size, double seconds);
Tween anchorTo(Object& object, Vec2 anchor, double seconds);
/// Hands `set` each value from `from` to `to`.
Tween tweenValue(Object& owner, float from, float to, double seconds,
                 std::function<void(float)> set);
/// Changes nothing; for `then`, and for gaps in a sequence.
Tween pause(Object& owner, double seconds);

/// Swells by `amount` and swings back to its scale. `vibrato` is in swings a second; `elasticity`,
/// from 0 to 1, is how far it swings the other way.
Tween punchScale(Object& object, Vec2 amount, double seconds, int vibrato = 10,
                 float elasticity = 1);
/// Jitters by up to `strength` round its place, `vibrato` times a second, dying away.
Tween shakePosition(Object& object, Vec2 strength, double seconds, int vibrato = 10);

/// Starts each step when the one before it has completed. Cancelling one ends the sequence.
void sequence(std::vector<std::function<Tween()>> steps);

void cancelTweens(const Object& object);
/// Completes every tween that has an end. Those that the completions start run as usual.
void completeAllTweens();

/// The engine's list of tweens.
class Tweens {
public:
    Tween add(std::shared_ptr<TweenState> tween);
    void advance();
    void cancel(const Object& object);
    void completeAll();
    void finish(TweenState& tween);

private:
    void begin(TweenState& tween);

    std::vector<std::shared_ptr<TweenState>> tweens_;
};

Tweens& tweens();

} // namespace vantorel
