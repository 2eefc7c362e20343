#pragma once

#include "engine/engine.h"

namespace vantorel {

/// Carries the computer's level from the menus of find match, dots and boxes and memory cards into
/// their play scenes, which destroy it. Put it on an object of its own.
class BotMode_Findmatch : public Component {
public:
    static inline Ref<BotMode_Findmatch> instance;

    /// "Easy", "Medium" or "Hard". Anything else means two people.
    std::string Mode;

    void onCreate() override {
        if (claim(instance, *this)) object().keepAcrossLoads();
    }
};

/// Base of a component `T` of which a scene has one. A second destroys its own object.
template <class T>
class Singleton : public Component {
public:
    /// The scene's `T`, made on an object of its own if there is none.
    static T& Instance() {
        if (!instance_) instance_ = scene().find<T>();
        if (!instance_) instance_ = scene().add<T>();
        return *instance_;
    }

    void onCreate() override { claim(instance_, static_cast<T&>(*this)); }

private:
    static inline Ref<T> instance_;
};

} // namespace vantorel
