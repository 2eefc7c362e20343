/*
 * Holds the defined scenes and the lists of live components, and carries out what has been asked
 * for. Asking for a load or a destruction only leaves a note in requested_, sentences_ or
 * doomedComponents_, and frees nothing by itself. carryOutLoad and carryOutDestructions act on
 * those notes later, and both take objects apart through remove. A new component goes through
 * enrol, which files it by the calls it listens to and marks it unfinished while assemble is
 * running a build.
 */
#include "engine/scene/scene.h"

#include <stdexcept>

namespace vantorel {
namespace {

template <class Test>
std::vector<Object*> activeObjects(Object& root, Test test) {
    std::vector<Object*> found;
    root.walk([&](Object& object) {
        if (object.active() && &object != &root && test(object)) found.push_back(&object);
        return object.active();
    });
    return found;
}

Object* first(const std::vector<Object*>& objects) {
    return objects.empty() ? nullptr : objects[0];
}

} // namespace

void Scene::define(std::string_view name, Builder build) {
    if (isDefined(name)) throw std::logic_error(fmt::format("the scene {} is defined twice", name));
    definitions_.push_back({std::string(name), std::move(build)});
}

int Scene::indexOf(std::string_view name) const {
    const auto found = std::ranges::find(definitions_, name, &Definition::name);
    return found == definitions_.end() ? -1 : static_cast<int>(found - definitions_.begin());
}

void Scene::load(std::string_view name) {
    if (!isDefined(name)) return logError("There is no scene named \"{}\".", name);
    requested_ = indexOf(name);
}

void Scene::load(int buildIndex) {
    // With three scenes defined, 0 to 2 pass. A refused index leaves an earlier request standing.
    if (buildIndex < 0 || buildIndex >= std::ssize(definitions_)) {
        return logError("There is no scene with the build index {}.", buildIndex);
    }
    requested_ = buildIndex;
}

Object* Scene::find(std::string_view name) {
    return first(activeObjects(root_, [&](const Object& object) { return object.name == name; }));
}

Object* Scene::findTagged(Tag tag) { return first(findAllTagged(tag)); }

std::vector<Object*> Scene::findAllTagged(Tag tag) {
    return activeObjects(root_, [&](const Object& object) { return object.tag == tag; });
}

void Scene::assemble(const Action& build) {
    ++assembling_;
    guarded(build);
    // Builds may nest: an inner one brings the count from 2 to 1 and returns, and the outermost
    // finishes the components of both.
    if (--assembling_ > 0) return;
    for (Component* component : std::exchange(unfinished_, {})) {
        component->unfinished_ = false;
        component->catchUp();
    }
}

const std::vector<Component*>& Scene::listenersTo(Calls::Set calls) const {
    if (calls == Calls::kPhysicsStep) return stepListeners_;
    if (calls == Calls::kFrame) return frameListeners_;
    if (calls == Calls::kLateFrame) return lateFrameListeners_;
    // Any other set, including a combination of the three, gets the full list, which is why
    // tellAll checks calls_ again for each component.
    return components_;
}

void Scene::enrol(Component& component) {
    // Appending keeps the order of adding that tellAll promises. It takes its count beforehand, so
    // a component enrolled during a round is first reached in the next.
    components_.push_back(&component);
    if ((component.calls_ & Calls::kPhysicsStep) != 0) stepListeners_.push_back(&component);
    if ((component.calls_ & Calls::kFrame) != 0) frameListeners_.push_back(&component);
    if ((component.calls_ & Calls::kLateFrame) != 0) lateFrameListeners_.push_back(&component);
    component.unfinished_ = assembling_ > 0;
    if (component.unfinished_) unfinished_.push_back(&component);
    component.catchUp();
}

void Scene::startNewcomers() {
    // onStart may add newcomers, so the list is taken out before it is walked and looked at again
    // afterwards.
    while (!newcomers_.empty()) {
        for (const Ref<Component>& component : std::exchange(newcomers_, {})) {
            if (!component || !component->running_ || component->started_) continue;
            // Set before the call, so that a component listed twice is started once.
            component->started_ = true;
            guarded([&] { component->onStart(); });
        }
    }
}

void Scene::carryOutDestructions() {
    // A farewell may ask for further destructions.
    for (;;) {
        std::vector<Ref<Object>> objects;
        std::erase_if(sentences_, [&](const Sentence& sentence) {
            if (sentence.object && sentence.due()) objects.push_back(sentence.object);
            return !sentence.object || sentence.due();
        });
        std::vector<Component*> components;
        for (const Ref<Component>& component : std::exchange(doomedComponents_, {})) {
            if (component) components.push_back(component.get());
        }
        // A sentence whose delay is still running is not collected, so it does not keep the loop
        // going.
        if (objects.empty() && components.empty()) return;
        remove(objects, std::move(components));
    }
}

// Everything that goes together is marked first and freed last, so farewells can neither revive one
// another nor meet a half-freed neighbour.
void Scene::remove(const std::vector<Ref<Object>>& objects, std::vector<Component*> components) {
    // Copied before the walk below adds the components of the objects, which go with their owners
    // and need no removal one by one.
    const std::vector<Ref<Component>> loose(components.begin(), components.end());
    for (const Ref<Object>& top : objects) {
        top->walk([&](Object& object) {
            object.dying_ = true;
            for (const auto& component : object.components_) components.push_back(component.get());
            return true;
        });
    }
    for (Component* component : components) component->dying_ = true;
    for (const Ref<Object>& top : objects) top->refreshActive();
    for (Component* component : components) {
        component->catchUp();
        // A component doomed both by itself and with its object appears twice here; clearing
        // created_ gives it one farewell, and one that was never created gets none.
        if (std::exchange(component->created_, false)) guarded([&] { component->onDestroy(); });
    }

    // These lists hold plain pointers, so they must be cleared before anything is freed. Asking
    // the object as well catches a component added to it during the farewells.
    const auto gone = [](Component* c) { return c->dying_ || c->object_->dying_; };
    for (auto* list : {&components_, &stepListeners_, &frameListeners_, &lateFrameListeners_})
        std::erase_if(*list, gone);
    for (const Ref<Component>& component : loose) {
        if (!component) continue;
        std::erase_if(component->object_->components_,
                      [gone = component.get()](const auto& owned) { return owned.get() == gone; });
    }
    for (const Ref<Object>& top : objects) {
        // If a parent and its child are both listed, the child may already have gone with the
        // parent, which leaves its Ref empty.
        if (top) top->detach();
    }
}

void Scene::unload(bool survivorsToo) {
    unloading_ = true;
    // A farewell may make new objects; those never wake, and go in the next round.
    for (;;) {
        std::vector<Ref<Object>> leaving;
        for (Object* top : root_.children()) {
            if (survivorsToo || !top->kept_ || top->dying_) leaving.emplace_back(top);
        }
        if (leaving.empty()) break;
        remove(leaving, {});
    }
    unloading_ = false;
    carryOutDestructions();
}

void Scene::carryOutLoad() {
    if (!requested_) return;
    unload(false);
    // Taken only after the unload, so a load requested by a farewell still replaces this one,
    // while a load requested by the build below is kept for the next time.
    buildIndex_ = *std::exchange(requested_, std::nullopt);
    const Definition& definition = definitions_[buildIndex_];
    name_ = definition.name;
    ++loads_;
    assemble([&] { definition.build(*this); });
    guarded([this] { loaded.emit(); });
}

void destroy(Object& object, double delay) {
    auto& sentences = scene().sentences_;
    // Compares the time left: a request for 5 seconds made 2 seconds ago has 3 left, so a new
    // delay of 4 adds nothing. A delay of 1 is added beside it, and the older entry is dropped
    // once its object is gone.
    const bool goesSooner = std::ranges::any_of(sentences, [&](const Scene::Sentence& sentence) {
        return sentence.object == &object && sentence.delay - sentence.since.elapsed() <= delay;
    });
    if (!goesSooner) sentences.push_back({.object = object, .delay = delay});
}

void destroy(Component& component) { scene().doomedComponents_.emplace_back(component); }

} // namespace vantorel
