/*
 * Keeps the tree of objects, in which a parent owns its children and an object's world placement
 * follows from its ancestors. `matrix` works that placement out when asked and caches it until
 * `moved` marks the branch stale, so a setter that changes a placement must end in `moved`.
 * Activity is stored instead, and `refreshActive` spreads a change downwards before components
 * catch up. Methods such as `setPosition` and `siblingIndex` use `parent_` unchecked, so they are
 * not for the scene's root.
 */
#include "engine/scene/object.h"

#include <stdexcept>

#include "engine/scene/scene.h"

namespace vantorel {
namespace {

/// `value` / `divisor` along each axis, or `fallback` along an axis that has been scaled away.
Vec2 divided(Vec2 value, Vec2 divisor, Vec2 fallback) {
    const auto along = [&](int axis) {
        return std::abs(divisor[axis]) > 1e-9f ? value[axis] / divisor[axis] : fallback[axis];
    };
    return {along(0), along(1)};
}

} // namespace

Object& Object::child(const Placing& placing) {
    Object& made = *children_.emplace_back(std::make_unique<Object>());
    made.parent_ = this;
    made.name = placing.name;
    made.tag = placing.tag;
    made.layer = placing.layer;
    made.order = placing.order;
    made.opacity = placing.opacity;
    made.localPosition_ = {placing.at, placing.z};
    made.localRotation_ = turnAbout(kAxisZ, placing.angle);
    made.scale_ = placing.scale;
    made.size_ = placing.size;
    made.pivot_ = placing.pivot;
    made.anchor_ = placing.anchor;
    // A child made under something dying, or at the top of a scene being unloaded, is dying from
    // the start and so begins inactive.
    made.dying_ = dying_ || (!parent_ && scene().unloading_);
    made.activeSelf_ = placing.active;
    made.active_ = placing.active && active_ && !made.dying_;
    return made;
}

Object& Object::spawn(const Template& build, const Placing& placing) {
    Object& made = child(placing);
    scene().assemble([&] { build(made); });
    return made;
}

// The scene's own root stands above the top objects, and is nobody's business.
Object* Object::parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }

void Object::setParent(Object* parent, Keep keep) {
    Object& adopter = parent ? *parent : scene().root();
    if (adopter.isWithin(*this)) throw std::logic_error(name + " cannot be its own ancestor");
    if (dying_ || adopter.dying_) return;
    // Read before the move, since all three depend on the old ancestors.
    const Vec3 worldPosition = position3();
    const Quat worldRotation = rotation();
    const Vec2 oldScale = worldScale();
    auto self = detach();
    adopter.children_.push_back(std::move(self));
    parent_ = &adopter;
    ++moves_;
    kept_ = false;
    moved();
    if (keep == Keep::World) {
        // Each is turned back into a local value against the new parent: a world scale of 2 under
        // a parent of scale 4 becomes 0.5.
        setScale(divided(oldScale, adopter.worldScale(), scale_));
        setRotation(worldRotation);
        setPosition(worldPosition);
    }
    refreshActive();
}

// Leaves `parent_` pointing at the old parent, so the caller must put the object into a list of
// children again and, if that is another parent's, update `parent_`.
std::unique_ptr<Object> Object::detach() {
    auto& siblings = parent_->children_;
    const auto place = siblings.begin() + siblingIndex();
    auto self = std::move(*place);
    siblings.erase(place);
    return self;
}

std::vector<Object*> Object::children() const {
    std::vector<Object*> list;
    list.reserve(children_.size());
    for (const auto& child : children_) list.push_back(child.get());
    return list;
}

// Only the first child that matches a name is searched further: "Board/Row" looks for "Row" under
// the first "Board" alone.
Object* Object::find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : children_) {
        if (child->name != path.substr(0, slash)) continue;
        return slash == std::string_view::npos ? child.get() : child->find(path.substr(slash + 1));
    }
    return nullptr;
}

int Object::siblingIndex() const {
    const auto& siblings = parent_->children_;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Object>::get);
    return static_cast<int>(place - siblings.begin());
}

void Object::setSiblingIndex(int index) {
    auto self = detach();
    auto& siblings = parent_->children_;
    // The count is taken after the object has left the list, so among three children an index of 5
    // is clamped to 2, the last place.
    siblings.insert(siblings.begin() + std::clamp(index, 0, parent_->childCount()),
                    std::move(self));
}

bool Object::isWithin(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

void Object::setActive(bool active) {
    activeSelf_ = active;
    refreshActive();
}

// The whole branch changes state before any component hears of it, so each sees a settled
// hierarchy.
void Object::refreshActive() {
    std::vector<Component*> affected;
    walk([&](Object& object) {
        const bool active = object.activeSelf_ && !object.dying_ && object.parent_->active_;
        // Parents are visited first, so where an object's state is unchanged, nothing below it can
        // change either and the branch is skipped.
        if (active == object.active_) return false;
        object.active_ = active;
        for (const auto& component : object.components_) {
            if (!active) component->stopRoutines();
            affected.push_back(component.get());
        }
        return true;
    });
    for (Component* component : affected) component->catchUp();
}

void Object::keepAcrossLoads() {
    if (parent()) setParent(nullptr);
    // Set after the move, because `setParent` clears it.
    kept_ = true;
}

bool Object::survivesLoads() const { return parent() ? parent_->survivesLoads() : kept_; }

Component& Object::attach(std::unique_ptr<Component> component, Calls::Set calls) {
    Component& attached = *components_.emplace_back(std::move(component));
    attached.object_ = this;
    attached.calls_ = calls;
    scene().enrol(attached);
    return attached;
}

void Object::setPosition(Vec2 position) {
    if (position != this->position()) setPosition(Vec3{position, position3().z});
}

// Undoes the parent's placement in turn: its position, its rotation, then its scale. Under an
// unturned parent at (10, 0) with scale 2, and with no anchor, world (16, 0) gives 3 along x. On
// an axis scaled to nothing, the fallback cancels against the anchor and leaves the local value as
// it was.
void Object::setPosition(Vec3 position) {
    const Vec3 turned = glm::inverse(parent_->rotation()) * (position - parent_->position3());
    const Vec2 flat = divided(turned, parent_->worldScale(), localPosition_ + anchorPoint());
    setLocalPosition(Vec3{flat, turned.z} - anchorPoint());
}

void Object::setLocalPosition(Vec3 position) {
    localPosition_ = position;
    moved();
}

Quat Object::rotation() const {
    return parent() ? parent_->rotation() * localRotation_ : localRotation_;
}

void Object::setRotation(Quat rotation) {
    setLocalRotation(glm::inverse(parent_->rotation()) * rotation);
}

void Object::setLocalRotation(Quat rotation) {
    localRotation_ = glm::normalize(rotation);
    moved();
}

void Object::setScale(Vec2 scale) {
    scale_ = scale;
    moved();
}

Vec2 Object::worldScale() const { return parent() ? parent_->worldScale() * scale_ : scale_; }

// Anchored children count from this rectangle, so their matrices must go stale with it.
void Object::setSize(Vec2 size) {
    size_ = size;
    moved();
}

void Object::setPivot(Vec2 pivot) {
    pivot_ = pivot;
    moved();
}

void Object::setAnchor(std::optional<Vec2> anchor) {
    anchor_ = anchor;
    moved();
}

Vec3 Object::anchorPoint() const { return {anchor_ ? parent_->rect().at(*anchor_) : Vec2{}, 0}; }

const glm::mat4& Object::matrix() const {
    if (matrixStale_) {
        matrix_ = glm::mat4_cast(localRotation_);
        // Scaling the columns of the rotation applies the scale first, along the object's own
        // axes.
        matrix_[0] *= scale_.x;
        matrix_[1] *= scale_.y;
        matrix_[3] = {localPosition_ + anchorPoint(), 1};
        // Asking for the parent's matrix refreshes it too, so a fresh object is not left under a
        // stale parent, which `moved` relies on.
        if (parent()) matrix_ = parent_->matrix() * matrix_;
        matrixStale_ = false;
    }
    return matrix_;
}

// A stale object has only stale descendants, so the walk can stop there.
void Object::moved() {
    walk([](Object& object) { return !std::exchange(object.matrixStale_, true); });
}

// Adds up how far each side reaches along the world's axes: a size of (4, 2) at scale 1, turned by
// 90 degrees, spans (2, 4).
Rect Object::bounds() const {
    const Affine map = plane();
    return Rect::around(map(rect().centre()),
                        glm::abs(map.x * size_.x) + glm::abs(map.y * size_.y));
}

} // namespace vantorel
