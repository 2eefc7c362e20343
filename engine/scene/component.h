#pragma once

#include <cstdint>
#include <type_traits>

#include "engine/core/signal.h"
#include "engine/motion/routine.h"

namespace vantorel {

class Collider;
class Object;
struct Contact;
struct Touch;

/// The calls that a component may override, as a set of bits. The engine makes each call only to
/// the components whose class overrides it, so that one that does not listen costs nothing.
struct Calls {
    using Set = std::uint16_t;

    static constexpr Set kPhysicsStep = 1 << 0;
    static constexpr Set kFrame = 1 << 1;
    static constexpr Set kLateFrame = 1 << 2;
    static constexpr Set kContacts = 1 << 3;
    static constexpr Set kTriggers = 1 << 4;
    static constexpr Set kPointer = 1 << 5;
    static constexpr Set kFocus = 1 << 6;
    static constexpr Set kQuit = 1 << 7;
    static constexpr Set kAll = 0xFF;

    /// The calls that `T` overrides, or that one of its bases between it and `Component` does.
    template <class T>
    static constexpr Set of();
};

/// A piece of behaviour on an object. Override the calls that it needs.
class Component : public Mortal {
public:
    /// Not yet known in a constructor: do that work in `onCreate`.
    Object& object() const { return *object_; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Enabled, on an active object: only then does it get frames and events.
    bool running() const { return running_; }

    /// Runs `routine` up to its first wait. It ends when the object is deactivated or destroyed.
    Task start(Routine routine);
    void stopRoutines() { ++routineEpoch_; }

    /// Calls `action` after `seconds` of game time, even if the object is inactive by then.
    Task after(double seconds, Action action);
    /// Calls `action` after `first` seconds and then every `period` seconds.
    Task every(double first, double period, Action action);
    void cancelCalls() { ++callEpoch_; }

    /// An action that calls `method` with `args` for as long as this component lives.
    template <class T, class Result, class... Params, class... Args>
    Action handler(Result (T::*method)(Params...), Args... args) {
        return [self = Ref<T>(static_cast<T&>(*this)), method, args...] {
            if (self) (self.get()->*method)(args...);
        };
    }

    /// Once, when the object is first active, with all its scene values set.
    virtual void onCreate() {}
    /// Whenever it starts `running`.
    virtual void onEnable() {}
    /// Once, before its first frame.
    virtual void onStart() {}
    /// Before each physics step.
    virtual void onPhysicsStep() {}
    virtual void onFrame() {}
    /// After every component's frame, the tweens and the routines.
    virtual void onLateFrame() {}
    /// Whenever it stops `running`, destruction included.
    virtual void onDisable() {}
    /// Once, if it was ever created.
    virtual void onDestroy() {}
    /// The application has gained or lost the focus.
    virtual void onFocus(bool /*focused*/) {}
    virtual void onQuit() {}

    /// Solid contacts of a collider on this object, or of any collider of this object's body.
    virtual void onContactEnter(const Contact& /*contact*/) {}
    virtual void onContactStay(const Contact& /*contact*/) {}
    virtual void onContactExit(const Contact& /*contact*/) {}
    /// Overlaps in which either collider is a trigger. Stay follows enter from the next step on.
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerStay(Collider& /*other*/) {}
    virtual void onTriggerExit(Collider& /*other*/) {}

    /// A finger came down on this object's control or touchable collider.
    virtual void onPress(const Touch& /*touch*/) {}
    /// Every later frame while that finger stays down, wherever it goes.
    virtual void onDrag(const Touch& /*touch*/) {}
    /// That finger lifted, or was cancelled.
    virtual void onRelease(const Touch& /*touch*/) {}

private:
    friend class Object;
    friend class Scene;
    friend struct Job;

    /// Makes the life-cycle calls that the present state of the object calls for.
    void catchUp();

    Object* object_ = nullptr;
    /// What it listens to; everything, until `Object::add` knows its class.
    Calls::Set calls_ = Calls::kAll;
    std::uint32_t routineEpoch_ = 0;
    std::uint32_t callEpoch_ = 0;
    bool enabled_ = true;
    bool unfinished_ = false;
    bool created_ = false;
    bool running_ = false;
    bool started_ = false;
    bool dying_ = false;
};

template <class T>
constexpr Calls::Set Calls::of() {
    using C = Component;
    // Taking a member's address names the class that declares it, so a call that nobody overrode
    // is still `Component`'s.
    const auto own = []<class Member, class Base>(Member, Base) {
        return !std::is_same_v<Member, Base>;
    };
    Set set = 0;
    if (own(&T::onPhysicsStep, &C::onPhysicsStep)) set |= kPhysicsStep;
    if (own(&T::onFrame, &C::onFrame)) set |= kFrame;
    if (own(&T::onLateFrame, &C::onLateFrame)) set |= kLateFrame;
    if (own(&T::onContactEnter, &C::onContactEnter) || own(&T::onContactStay, &C::onContactStay) ||
        own(&T::onContactExit, &C::onContactExit))
        set |= kContacts;
    if (own(&T::onTriggerEnter, &C::onTriggerEnter) || own(&T::onTriggerStay, &C::onTriggerStay) ||
        own(&T::onTriggerExit, &C::onTriggerExit))
        set |= kTriggers;
    if (own(&T::onPress, &C::onPress) || own(&T::onDrag, &C::onDrag) ||
        own(&T::onRelease, &C::onRelease))
        set |= kPointer;
    if (own(&T::onFocus, &C::onFocus)) set |= kFocus;
    if (own(&T::onQuit, &C::onQuit)) set |= kQuit;
    return set;
}

/// A component whose scene values are the fields of `Values`, so that a scene can set them by name:
/// `object.add<Sprite>({.picture = "frog/fly"})`.
template <class Values, class Base = Component>
class With : public Base, public Values {
public:
    using Options = Values;
};

} // namespace vantorel
