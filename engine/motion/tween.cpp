/*
 * Changes object properties over time. The free functions wrap a change in a `TweenState`, which
 * the `Tweens` list owns, and return a weak `Tween` handle whose methods edit that state. Once its
 * delay is over, `advance` calls `begin`, which takes the property from older tweens and runs the
 * plan; the plan reads the starting value and returns the `Apply` that `show` then feeds with
 * eased shares of time. `finish` shows the final value and runs the completions.
 */
#include "engine/motion/tween.h"

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/graphics/drawable.h"

namespace vantorel {
namespace {

// One bit for each independent property, so that two tweens are rivals when their masks share a
// bit. `kX` and `kY` can run side by side, while `kPosition` (3) meets both. `kNothing` meets no
// other.
enum Property : unsigned {
    kNothing = 0,
    kX = 1 << 0,
    kY = 1 << 1,
    kPosition = kX | kY,
    kScale = 1 << 2,
    kRotation = 1 << 3,
    kOpacity = 1 << 4,
    kTint = 1 << 5,
    kSize = 1 << 6,
    kAnchor = 1 << 7,
};

/// Puts the property at a share of its way.
using Apply = std::function<void(float)>;
/// Reads the starting value and returns the way from there.
using Plan = std::function<Apply()>;

} // namespace

// The closures in `plan` and `apply` may hold a bare reference to the object, so they are called
// only after `alive()` has shown that it still exists.
struct TweenState {
    Ref<Object> object;
    unsigned property = kNothing;
    double seconds = 0;
    Plan plan;
    /// A punch or a shake: it leaves the property as it found it, even when it is cut short.
    bool transient = false;
    Ease ease = ease::outQuad;
    double delay = 0;
    int loops = 1;
    bool pingPong = false;
    std::vector<Action> completions;

    Stopwatch age;
    Apply apply;
    bool begun = false;
    bool ended = false;

    bool alive() const { return !ended && object; }
    bool endless() const { return loops == Tween::kForever; }
    // The time of one loop: with `seconds` at 0.5 it is 0.5, or 1 for a ping-pong, which also has
    // to come back.
    double lap() const { return pingPong ? 2 * seconds : seconds; }

    void show(double timeShare) const {
        // `apply` is empty before the start, after a newer tween has taken the property, and for a
        // pause. The tween then shows nothing but still keeps time.
        if (apply) apply(ease(static_cast<float>(timeShare)));
    }
    void letGo() {
        // The last offset of a swing is zero, so showing the end puts back the value found at the
        // start.
        if (transient) show(1);
        apply = nullptr;
    }
    void cancel() {
        // This has to come before `ended` is set, since `alive()` is false afterwards and a punch
        // would be left out of place.
        if (alive()) letGo();
        ended = true;
    }
};

namespace {

Tween start(Object& object, unsigned property, double seconds, Plan plan, bool transient = false) {
    return tweens().add(std::make_shared<TweenState>(TweenState{.object = object,
                                                                .property = property,
                                                                .seconds = seconds,
                                                                .plan = std::move(plan),
                                                                .transient = transient}));
}

/// A straight way from what `get` reads to `target`, which it meets exactly.
template <class T, class Get, class Set>
Tween towards(Object& object, unsigned property, T target, double seconds, Get get, Set set) {
    // Nothing is read until `begin` runs this plan, so the way starts from the value found then,
    // not from the one at the time of the call.
    return start(object, property, seconds, [=, &object]() -> Apply {
        const T from = std::invoke(get, object);
        return [=, &object](float t) { set(object, t == 1 ? target : lerp(from, target, t)); };
    });
}

Tween alongAxis(Object& object, int axis, float target, double seconds, Vec2 (Object::*get)() const,
                void (Object::*set)(Vec2)) {
    return towards(
        object, axis == 0 ? kX : kY, target, seconds, [=](Object& o) { return (o.*get)()[axis]; },
        [=](Object& o, float value) {
            // The whole position is read afresh at each step, so that a tween or other code moving
            // the other axis is not overwritten.
            Vec2 position = (o.*get)();
            position[axis] = value;
            (o.*set)(position);
        });
}

/// Leads a property through `offsets` from where it is, and back.
Tween swing(Object& object, unsigned property, std::vector<Vec2> offsets, double seconds,
            Vec2 (Object::*get)() const, void (Object::*set)(Vec2)) {
    // A zero offset at each end makes the swing leave from rest and return to it. Four offsets
    // become six points and so five legs of equal time.
    offsets.insert(offsets.begin(), Vec2{});
    offsets.emplace_back(0);
    const auto plan = [=, &object]() -> Apply {
        const Vec2 rest = (object.*get)();
        return [=, &object](float t) {
            const float place = clamp01(t) * static_cast<float>(offsets.size() - 1);
            // At a share of 1 with six points, `place` is 5; the cap keeps `leg` at 4 and `along`
            // at its end, where leg 5 would read past the last point.
            const auto leg = std::min(static_cast<std::size_t>(place), offsets.size() - 2);
            const float along = ease::outQuad(place - static_cast<float>(leg));
            (object.*set)(rest + lerp(offsets[leg], offsets[leg + 1], along));
        };
    };
    // Each leg has its own easing, so time runs evenly over the whole; the default ease would
    // crowd the swings towards the start.
    return start(object, property, seconds, plan, true).ease(ease::linear);
}

/// How strong each swing is: from 1, dying away.
std::vector<float> swingStrengths(double seconds, int vibrato) {
    // Half a second at a vibrato of 10 gives a count of 5 and the strengths 1, 0.8, 0.6 and 0.4.
    // The minimum of 2 leaves at least one swing however short the time.
    const int count = std::max(static_cast<int>(vibrato * seconds), 2);
    std::vector<float> strengths;
    for (int left = count; left > 1; --left) {
        strengths.push_back(static_cast<float>(left) / static_cast<float>(count));
    }
    return strengths;
}

} // namespace

template <class Change>
Tween Tween::edit(Change change) const {
    // A handle whose tween has left the list, or that never had one, changes nothing. The lock
    // also keeps the state in being while `change` runs, as completions may do.
    if (const auto state = state_.lock()) change(*state);
    return *this;
}

Tween Tween::ease(Ease ease) const {
    return edit([&](TweenState& state) { state.ease = std::move(ease); });
}

Tween Tween::delay(double seconds) const {
    return edit([&](TweenState& state) { state.delay = seconds; });
}

Tween Tween::loop(int times) const {
    return edit([&](TweenState& state) { state.loops = times; });
}

Tween Tween::pingPong(int times) const {
    return loop(times).edit([](TweenState& state) { state.pingPong = true; });
}

Tween Tween::inRealTime() const {
    return edit([](TweenState& state) { state.age.realTime = true; });
}

Tween Tween::then(Action completion) const {
    return edit([&](TweenState& state) { state.completions.push_back(std::move(completion)); });
}

bool Tween::running() const {
    const auto state = state_.lock();
    return state && state->alive();
}

void Tween::cancel() const {
    edit([](TweenState& state) { state.cancel(); });
}

void Tween::complete() const {
    // Works during the delay too, since `finish` begins a tween that has not begun, and it also
    // ends an endless one.
    edit([](TweenState& state) { tweens().finish(state); });
}

Tween moveTo(Object& object, Vec2 position, double seconds) {
    return towards(object, kPosition, position, seconds, &Object::position,
                   [](Object& o, Vec2 value) { o.setPosition(value); });
}

Tween moveTo(Object& object, Vec3 position, double seconds) {
    return towards(object, kPosition, position, seconds, &Object::position3,
                   [](Object& o, Vec3 value) { o.setPosition(value); });
}

Tween moveYTo(Object& object, float y, double seconds) {
    return alongAxis(object, 1, y, seconds, &Object::position, &Object::setPosition);
}

Tween moveLocalTo(Object& object, Vec2 position, double seconds) {
    return towards(object, kPosition, position, seconds, &Object::localPosition,
                   [](Object& o, Vec2 value) { o.setLocalPosition(value); });
}

Tween moveLocalYTo(Object& object, float y, double seconds) {
    return alongAxis(object, 1, y, seconds, &Object::localPosition, &Object::setLocalPosition);
}

Tween scaleTo(Object& object, Vec2 scale, double seconds) {
    return towards(object, kScale, scale, seconds, &Object::scale,
                   [](Object& o, Vec2 value) { o.setScale(value); });
}

Tween scaleTo(Object& object, float scale, double seconds) {
    return scaleTo(object, Vec2{scale}, seconds);
}

Tween turnTo(Object& object, float angle, double seconds) {
    return rotateTo(object, turnAbout(kAxisZ, angle), seconds);
}

Tween turnBy(Object& object, float angle, double seconds, Vec3 axis) {
    return start(object, kRotation, seconds, [=, &object]() -> Apply {
        const Quat from = object.localRotation();
        // Scaling the angle rather than blending two rotations keeps whole turns: 720 goes round
        // twice, where a slerp would see no difference between its ends. Multiplying on the right
        // turns about the object's own axis.
        return
            [=, &object](float t) { object.setLocalRotation(from * turnAbout(axis, angle * t)); };
    });
}

Tween rotateTo(Object& object, Quat rotation, double seconds) {
    return start(object, kRotation, seconds, [=, &object]() -> Apply {
        const Quat from = object.localRotation();
        return [=, &object](float t) { object.setLocalRotation(glm::slerp(from, rotation, t)); };
    });
}

Tween fadeTo(Object& object, float opacity, double seconds) {
    return towards(object, kOpacity, opacity, seconds, &Object::opacity,
                   [](Object& o, float value) { o.opacity = value; });
}

Tween tintTo(Object& object, Colour colour, double seconds) {
    return towards(
        object, kTint, colour, seconds, [](Object& o) { return o.get<Drawable>().tint(); },
        [](Object& o, Colour value) { o.get<Drawable>().tint() = value; });
}

Tween resizeTo(Object& object, Vec2 size, double seconds) {
    return towards(object, kSize, size, seconds, &Object::size, std::mem_fn(&Object::setSize));
}

Tween anchorTo(Object& object, Vec2 anchor, double seconds) {
    return towards(
        object, kAnchor, anchor, seconds, [](Object& o) { return o.anchor().value_or(Vec2{0.5f}); },
        std::mem_fn(&Object::setAnchor));
}

Tween tweenValue(Object& owner, float from, float to, double seconds,
                 std::function<void(float)> set) {
    // With `kNothing` as its property, it never displaces another tween of the same owner. The
    // owner only decides how long it may live.
    return towards(
        owner, kNothing, to, seconds, [from](Object&) { return from; },
        [set = std::move(set)](Object&, float value) { set(value); });
}

Tween pause(Object& owner, double seconds) {
    return start(owner, kNothing, seconds, [] { return Apply{}; });
}

Tween punchScale(Object& object, Vec2 amount, double seconds, int vibrato, float elasticity) {
    std::vector<Vec2> offsets;
    for (const float strength : swingStrengths(seconds, vibrato)) {
        // Even entries go the way of `amount`, odd ones the other way. With an amount of 1, an
        // elasticity of 0.5 and a count of 5 the offsets are 1, -0.4, 0.6 and -0.2.
        offsets.push_back(amount * strength * (offsets.size() % 2 == 0 ? 1 : -elasticity));
    }
    return swing(object, kScale, std::move(offsets), seconds, &Object::scale, &Object::setScale);
}

Tween shakePosition(Object& object, Vec2 strength, double seconds, int vibrato) {
    std::vector<Vec2> offsets;
    float angle = random().real(0, 360);
    for (const float share : swingStrengths(seconds, vibrato)) {
        offsets.push_back(direction(angle) * strength * share);
        // A turn of 90 to 270 degrees sends each jolt to the opposite side of the one before it.
        angle += random().real(90, 270);
    }
    return swing(object, kPosition, std::move(offsets), seconds, &Object::localPosition,
                 &Object::setLocalPosition);
}

void sequence(std::vector<std::function<Tween()>> steps) {
    if (steps.empty()) return;
    const Tween first = steps.front()();
    steps.erase(steps.begin());
    // The remaining steps travel inside the completion, so each tween is created only when its
    // turn comes. If a step returns an empty handle, `then` has nothing to attach to and the
    // sequence ends there.
    first.then([rest = std::move(steps)] { sequence(rest); });
}

void cancelTweens(const Object& object) { tweens().cancel(object); }

void completeAllTweens() { tweens().completeAll(); }

Tween Tweens::add(std::shared_ptr<TweenState> tween) {
    return Tween(tweens_.emplace_back(std::move(tween)));
}

// Takes the property over from begun rivals. A finite rival keeps running without effect so that
// its completions come on time; an endless one has no such moment and is ended. Rivals still in
// their delay are passed over, and take the property themselves when they begin.
void Tweens::begin(TweenState& tween) {
    for (const auto& older : tweens_) {
        const bool rival = older->object == tween.object && (older->property & tween.property) != 0;
        if (!rival || !older->begun || !older->alive()) continue;
        older->letGo();
        if (older->endless()) older->ended = true;
    }
    // Set only after the loop, so that the tween does not count as its own rival. The plan comes
    // last because a punch cut short must first restore its value, or the new way would start from
    // the displaced one.
    tween.begun = true;
    tween.apply = tween.plan();
}

void Tweens::finish(TweenState& tween) {
    if (!tween.alive()) return;
    // Gives a tween of no length, or one completed early, its `apply`, and pushes rivals aside
    // before the final value is shown.
    if (!tween.begun) begin(tween);
    tween.ended = true;
    tween.show(tween.pingPong ? 0 : 1);
    // The tween has already ended here, so a completion that completes it again does nothing. The
    // list is moved out first, so adding to it cannot disturb the loop.
    for (const Action& completion : std::exchange(tween.completions, {})) guarded(completion);
}

void Tweens::advance() {
    // Completions may add tweens and reallocate the list, so it is walked by index up to the old
    // size. New tweens wait for the next pass.
    for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) {
        TweenState& tween = *tweens_[i];
        if (!tween.alive() || !tween.age.passed(tween.delay)) continue;
        guarded([&] {
            // A length of zero or less finishes at once, even when looping for ever, which also
            // keeps the division below from meeting zero. With delay 1, length 0.5 and three
            // ping-pongs, the end comes at 1 + 1 * 3 = 4.
            if (tween.seconds <= 0 ||
                (!tween.endless() && tween.age.passed(tween.delay + tween.lap() * tween.loops))) {
                return finish(tween);
            }
            if (!tween.begun) begin(tween);
            const double played = std::max(tween.age.elapsed() - tween.delay, 0.0);
            // A ping-pong of length 0.5 has a lap of 1. After 1.75 seconds it is 0.75 into its
            // lap, a share of 1.5, which the next line folds back to 0.5.
            const double share = std::fmod(played, tween.lap()) / tween.seconds;
            tween.show(share <= 1 ? share : 2 - share);
        });
    }
    std::erase_if(tweens_, [](const auto& tween) { return !tween->alive(); });
}

void Tweens::cancel(const Object& object) {
    for (const auto& tween : tweens_) {
        if (tween->object == &object) tween->cancel();
    }
}

void Tweens::completeAll() {
    // The size is fixed beforehand so that tweens started by completions are not finished as well.
    for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) {
        if (!tweens_[i]->endless()) finish(*tweens_[i]);
    }
}

} // namespace vantorel
