#pragma once

#include "engine/core/clock.h"
#include "engine/scene/object.h"

namespace vantorel {

/// Everything that is alive: the objects of the loaded scene, and those that survive loads.
class Scene {
public:
    using Builder = std::function<void(Scene&)>;

    /// After a load, once the new objects have been created.
    Signal<> loaded;

    // Scenes.

    /// Makes a scene known. Its build index is the number of scenes defined before it.
    void define(std::string_view name, Builder build);
    bool isDefined(std::string_view name) const { return indexOf(name) >= 0; }
    /// Replaces the scene at the end of this frame; of several requests the last wins. A scene that
    /// does not exist is logged, and the request dropped.
    void load(std::string_view name);
    void load(int buildIndex);
    /// Whether a load has been asked for in this frame.
    bool leaving() const { return requested_.has_value(); }
    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    /// How many loads there have been.
    int loads() const { return loads_; }

    // Making objects.

    /// Makes an empty object at the top of the scene.
    Object& create(const Placing& placing = {}) { return root_.child(placing); }
    Object& spawn(const Template& build, const Placing& placing = {}) {
        return root_.spawn(build, placing);
    }
    /// Adds a component on a new object of its own, named after its type.
    template <class T, class... Args>
    T& add(Args&&... args) {
        return create({.name = typeName(typeid(T))}).template add<T>(std::forward<Args>(args)...);
    }
    template <class T>
    T& add(typename T::Options options) {
        return create({.name = typeName(typeid(T))}).template add<T>(std::move(options));
    }

    // Finding active objects, in the order of the hierarchy.

    Object* find(std::string_view name);
    Object* findTagged(Tag tag);
    std::vector<Object*> findAllTagged(Tag tag);
    template <class T>
    std::vector<T*> findAll() {
        return root_.findBelow<T>();
    }
    template <class T>
    T* find() {
        const std::vector<T*> all = findAll<T>();
        return all.empty() ? nullptr : all.front();
    }
    /// Like `find`, but a missing one is a fault.
    template <class T>
    T& get() {
        return *Ref<T>(find<T>());
    }

    /// The parent of all top objects, for walking the whole scene.
    Object& root() { return root_; }

private:
    friend class Component;
    friend class Engine;
    friend class Object;
    friend void destroy(Object& object, double delay);
    friend void destroy(Component& component);

    struct Definition {
        std::string name;
        Builder build;
    };
    struct Sentence {
        Ref<Object> object;
        double delay = 0;
        Stopwatch since;
        bool due() const { return delay <= 0 || since.passed(delay); }
    };

    int indexOf(std::string_view name) const;
    /// Holds back the creation of the components that `build` adds until it has finished.
    void assemble(const Action& build);
    void enrol(Component& component);
    void startNewcomers();
    /// Calls `call` for every running component that listens to `calls` and has had its first-frame
    /// call, in the order in which they were added.
    template <class Call>
    void tellAll(Calls::Set calls, Call&& call) {
        const std::vector<Component*>& listeners = listenersTo(calls);
        for (std::size_t i = 0, count = listeners.size(); i < count; ++i) {
            Component& component = *listeners[i];
            if ((component.calls_ & calls) != 0 && component.running_ && component.started_)
                guarded([&] { call(component); });
        }
    }
    /// Those of `components_` that may listen to `calls`.
    const std::vector<Component*>& listenersTo(Calls::Set calls) const;
    void carryOutDestructions();
    void carryOutLoad();
    void unload(bool survivorsToo);
    void remove(const std::vector<Ref<Object>>& objects, std::vector<Component*> components);

    Object root_;
    std::vector<Component*> components_;
    // The components that listen to the calls of every frame or step, kept apart so that a frame
    // costs nothing for those that do not.
    std::vector<Component*> stepListeners_;
    std::vector<Component*> frameListeners_;
    std::vector<Component*> lateFrameListeners_;
    std::vector<Component*> unfinished_;
    std::vector<Ref<Component>> newcomers_;
    std::vector<Sentence> sentences_;
    std::vector<Ref<Component>> doomedComponents_;
    std::vector<Definition> definitions_;
    std::optional<int> requested_;
    std::string name_;
    int buildIndex_ = -1;
    int loads_ = 0;
    int assembling_ = 0;
    bool unloading_ = false;
};

Scene& scene();

/// Destroys an object and its descendants at the end of the frame, or of the frame `delay` seconds
/// from now. Asking again is harmless: the earliest request wins.
void destroy(Object& object, double delay = 0);

/// Removes one component from its object at the end of the frame.
void destroy(Component& component);

/// Destroys the object of the component that `handle` points to, if there is one.
template <std::derived_from<Component> T>
void destroyObjectOf(const Ref<T>& handle) {
    if (handle) destroy(handle->object());
}

/// Registers `self` as the one `instance` and returns true; if another already is, destroys the
/// object of `self` instead.
template <class T>
bool claim(Ref<T>& instance, T& self) {
    if (!instance) instance = self;
    if (instance != &self) destroy(self.object());
    return instance == &self;
}

} // namespace vantorel
