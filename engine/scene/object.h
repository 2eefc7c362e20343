#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/tag.h"

namespace vantorel {

/// The component as a `T`, or null. A dynamic cast searches the class's bases by name, which is
/// slow, so it is made once for each class of component, and then only the place of the `T` within
/// it is looked up.
template <class T>
T* as(Component& component) {
    struct Known {
        const std::type_info* type;
        std::optional<std::ptrdiff_t> offset;
    };
    static std::vector<Known> known;
    const std::type_info* type = &typeid(component);
    auto found = std::ranges::find(known, type, &Known::type);
    if (found == known.end()) {
        T* cast = dynamic_cast<T*>(&component);
        const auto bytes = [](const void* pointer) { return static_cast<const char*>(pointer); };
        known.push_back(
            {type, cast ? std::optional(bytes(cast) - bytes(&component)) : std::nullopt});
        return cast;
    }
    if (!found->offset) return nullptr;
    return reinterpret_cast<T*>(reinterpret_cast<char*>(&component) + *found->offset);
}

/// How an object starts out. Positions are relative to its parent.
struct Placing {
    std::string name;
    Tag tag;
    Vec2 at{};
    float z = 0;
    Vec2 size{};
    float angle = 0;
    Vec2 scale{1, 1};
    Vec2 pivot{0.5f, 0.5f};
    std::optional<Vec2> anchor;
    int order = 0;
    int layer = 0;
    float opacity = 1;
    bool active = true;
};

/// Builds something onto a new, empty object.
using Template = std::function<void(Object&)>;

/// Which placement an object keeps when it changes parent.
enum class Keep { World, Local };

/// A thing in the scene: a place, a rectangle, children and components. Under a `Canvas` its
/// "world" is the screen, in logical pixels from the centre, y up.
class Object final : public Mortal {
public:
    std::string name;
    Tag tag;
    /// 0 to 31: what queries and `setLayersMeet` tell colliders apart by.
    int layer = 0;
    /// Added to the parent's; a higher order is drawn later. Ties go by depth, then by the
    /// hierarchy.
    int order = 0;
    /// Multiplies the opacity of everything drawn on it and on its descendants.
    float opacity = 1;

    // The hierarchy.

    /// Makes an empty object, as the last child.
    Object& child(const Placing& placing = {});
    /// Makes a last child and builds a template onto it. Its components are created once it is
    /// whole.
    Object& spawn(const Template& build, const Placing& placing = {});
    /// Null for an object at the top of the scene.
    Object* parent() const;
    /// Becomes the last child of `parent`, or moves to the top of the scene for null.
    void setParent(Object* parent, Keep keep = Keep::World);
    /// How many times any object has moved to another parent, so that what is worked out from an
    /// object's ancestors can tell when to work it out again.
    static std::uint64_t moves() { return moves_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    /// A missing child is a fault.
    Object& childAt(int index) const { return *children_.at(static_cast<std::size_t>(index)); }
    /// The children as they are now; the hierarchy may change while the list is walked.
    std::vector<Object*> children() const;
    /// The descendant at a path of names, such as "Board/Row", or null.
    Object* find(std::string_view path) const;
    int siblingIndex() const;
    void setSiblingIndex(int index);
    bool isWithin(const Object& ancestor) const;

    /// Calls `visit` for this object and its descendants, parents first, leaving out the
    /// descendants of any for which it returns false. `visit` must not change the hierarchy.
    template <class Visit>
    void walk(Visit&& visit) {
        if (!visit(*this)) return;
        for (const auto& child : children_) child->walk(visit);
    }

    /// Whether it and all its ancestors are switched on.
    bool active() const { return active_; }
    bool activeSelf() const { return activeSelf_; }
    void setActive(bool active);
    /// Moves it to the top of the scene and lets it survive scene loads.
    void keepAcrossLoads();
    bool survivesLoads() const;

    // Components.

    template <std::derived_from<Component> T, class... Args>
    T& add(Args&&... args) {
        return static_cast<T&>(
            attach(std::make_unique<T>(std::forward<Args>(args)...), Calls::of<T>()));
    }
    /// Adds a component with its scene values (see `With`).
    template <std::derived_from<Component> T>
    T& add(typename T::Options options) {
        auto component = std::make_unique<T>();
        static_cast<typename T::Options&>(*component) = std::move(options);
        return static_cast<T&>(attach(std::move(component), Calls::of<T>()));
    }
    /// Its first component of that type, or null.
    template <class T>
    T* find() const {
        for (const auto& component : components_) {
            if (auto* found = as<T>(*component)) return found;
        }
        return nullptr;
    }
    /// Its first component of that type. A missing one is a fault.
    template <class T>
    T& get() const {
        return *Ref<T>(find<T>());
    }
    /// The nearest such component on it or an ancestor, or null.
    template <class T>
    T* findAbove() const {
        T* found = find<T>();
        return found || !parent_ ? found : parent_->findAbove<T>();
    }
    /// Every such component on it and its descendants, as far as they are active.
    template <class T>
    std::vector<T*> findBelow() {
        std::vector<T*> found;
        walk([&](Object& object) {
            if (!object.active()) return false;
            for (const auto& component : object.components_) {
                if (auto* match = as<T>(*component)) found.push_back(match);
            }
            return true;
        });
        return found;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    /// Calls `call` for each running component.
    /// Calls `call` for each of its running components.
    template <class Call>
    void tell(Call&& call) {
        for (std::size_t i = 0, count = components_.size(); i < count; ++i) {
            if (components_[i]->running()) guarded([&] { call(*components_[i]); });
        }
    }
    /// Calls `call` for each of its running components that listens to one of `calls`.
    template <class Call>
    void tell(Calls::Set calls, Call&& call) {
        for (std::size_t i = 0, count = components_.size(); i < count; ++i) {
            Component& component = *components_[i];
            if ((component.calls_ & calls) != 0 && component.running())
                guarded([&] { call(component); });
        }
    }

    // The place. A setter that takes a `Vec2` leaves z as it is.

    Vec2 position() const { return position3(); }
    Vec3 position3() const { return matrix()[3]; }
    void setPosition(Vec2 position);
    void setPosition(Vec3 position);
    Vec2 localPosition() const { return localPosition_; }
    Vec3 localPosition3() const { return localPosition_; }
    void setLocalPosition(Vec2 position) { setLocalPosition(Vec3{position, localPosition_.z}); }
    void setLocalPosition(Vec3 position);
    /// Moves it by `offset` in the world.
    void move(Vec2 offset) { setPosition(position() + offset); }

    /// Its turn about z, from -180 to 180.
    float angle() const { return angleOf(right()); }
    void setAngle(float angle) { setRotation(turnAbout(kAxisZ, angle)); }
    float localAngle() const { return angleOf(Vec2(localRotation_ * kAxisX)); }
    void setLocalAngle(float angle) { setLocalRotation(turnAbout(kAxisZ, angle)); }
    /// Turns it further about its own z axis.
    void turn(float angle) { setLocalRotation(localRotation_ * turnAbout(kAxisZ, angle)); }
    Quat rotation() const;
    void setRotation(Quat rotation);
    Quat localRotation() const { return localRotation_; }
    void setLocalRotation(Quat rotation);
    /// Its own axes in the world.
    Vec2 right() const { return rotation() * kAxisX; }
    Vec2 up() const { return rotation() * kAxisY; }

    /// Relative to its parent. Everything is flat, so there is no scale along z.
    Vec2 scale() const { return scale_; }
    void setScale(Vec2 scale);
    void setScale(float scale) { setScale(Vec2{scale}); }
    Vec2 worldScale() const;

    /// From its own coordinates to the world's.
    const glm::mat4& matrix() const;
    /// The same, for the x-y plane alone.
    Affine plane() const { return {matrix()[0], matrix()[1], matrix()[3]}; }
    Vec2 toWorld(Vec2 local) const { return plane()(local); }
    /// Zero while the object has no extent.
    Vec2 toLocal(Vec2 world) const { return plane().invertible() ? plane().undo(world) : Vec2{}; }

    // The rectangle: what a sprite or shape fills, a label wraps to and a control is touched in.

    Vec2 size() const { return size_; }
    void setSize(Vec2 size);
    /// The point of the rectangle that stands at the object's position, as a share of its size.
    Vec2 pivot() const { return pivot_; }
    void setPivot(Vec2 pivot);
    /// The point of the parent's rectangle that the local position counts from, as a share of its
    /// size; with none, it counts from the parent's position.
    std::optional<Vec2> anchor() const { return anchor_; }
    void setAnchor(std::optional<Vec2> anchor);
    Rect rect() const { return {-pivot_ * size_, (1.0f - pivot_) * size_}; }
    /// The upright box round its rectangle, in the world.
    Rect bounds() const;

    /// How far behind its true place a body is drawn, between two physics steps.
    struct Lag {
        Vec2 offset{};
        float angle = 0;
    };
    Lag lag;
    /// Something that is put at a body's place every frame, such as a shadow, names the body's
    /// object here, so that the two are drawn in step.
    Ref<Object> drawnInStepWith;

private:
    friend class Scene;

    Component& attach(std::unique_ptr<Component> component, Calls::Set calls);
    std::unique_ptr<Object> detach();
    void refreshActive();
    void moved();
    static inline std::uint64_t moves_ = 0;
    Vec3 anchorPoint() const;

    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Vec3 localPosition_{};
    Quat localRotation_{1, 0, 0, 0};
    Vec2 scale_{1, 1};
    Vec2 size_{};
    Vec2 pivot_{0.5f, 0.5f};
    std::optional<Vec2> anchor_;
    mutable glm::mat4 matrix_{1};
    mutable bool matrixStale_ = true;
    bool activeSelf_ = true;
    bool active_ = true;
    bool kept_ = false;
    bool dying_ = false;
};

} // namespace vantorel
