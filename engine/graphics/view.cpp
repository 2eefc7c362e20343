/*
 * Lists what is on the screen by walking the scene from its top objects down, each child starting
 * from a copy of its parent's record. The finished list is cut off behind the foremost opaque
 * canvas and sorted from back to front. The free functions at the end map a single object without
 * building the list.
 */
#include "engine/graphics/view.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/graphics/camera.h"
#include "engine/scene/scene.h"

namespace vantorel {
namespace {

/// Depths closer than this count as equal, so that rounding never reorders things that lie level.
constexpr float kDepthStep = 5e-5f;

/// The move in the world that takes a body from its true place to where it is drawn.
glm::mat4 lagOf(const Object& object) {
    const Object::Lag& lag = object.lag;
    const Vec3 centre = object.position3();
    // Read from right to left: the centre goes to the origin, the body turns there, and then it
    // returns with the offset added. The turn is thus about the body's own position.
    const glm::mat4 moved = glm::translate(glm::mat4{1}, centre + Vec3{lag.offset, 0});
    return glm::translate(glm::rotate(moved, radians(lag.angle), kAxisZ), -centre);
}

class Survey {
public:
    std::vector<Seen> take() {
        int hindmost = std::numeric_limits<int>::min();
        for (Object* top : scene().root().children()) {
            const Canvas* canvas = top->find<Canvas>();
            Seen base;
            // Zero is kept for the world, so canvas orders from 0 up move one along: -1 stays -1,
            // while 0 becomes 1.
            if (canvas) base.canvas = canvas->order < 0 ? canvas->order : canvas->order + 1;
            if (canvas && canvas->overBars) base.clip = screen().window();
            if (!canvas) base.worldToScreen = camera_.project(glm::mat4{1});
            // An opaque canvas of order 0 gives 1 here, which drops the world and all canvases
            // below zero. An inactive one must not count, or it would hide things without being
            // drawn itself.
            if (canvas && canvas->background && top->active())
                hindmost = std::max(hindmost, base.canvas);
            visit(*top, base, std::nullopt);
        }
        std::erase_if(seen_, [&](const Seen& seen) { return seen.canvas < hindmost; });
        // Greater depth comes first, being further along the line of sight. The sort is stable, so
        // full ties keep the order of the tree, with children after their parent.
        std::ranges::stable_sort(seen_, {}, [](const Seen& seen) {
            return std::tuple(seen.canvas, seen.order, -seen.depth);
        });
        return std::move(seen_);
    }

private:
    /// `seen` comes in as the parent's and leaves as the object's own.
    void visit(Object& object, Seen seen, std::optional<glm::mat4> lag) {
        if (!object.active()) return;
        if (object.lag.offset != Vec2{} || object.lag.angle != 0) lag = lagOf(object);
        // This replaces any lag of its own or from above, and takes over the offset without the
        // turn.
        if (object.drawnInStepWith) {
            lag = glm::translate(glm::mat4{1}, Vec3{object.drawnInStepWith->lag.offset, 0});
        }
        seen.object = &object;
        seen.opacity *= object.opacity;
        seen.order += object.order;
        if (object.find<OverBars>()) seen.clip = screen().window();
        // An object without components is not listed, but its opacity, order and lag still reach
        // its children.
        if (!object.components().empty()) {
            place(seen, lag ? *lag * object.matrix() : object.matrix());
            seen_.push_back(seen);
            // Set after the record is stored, so a mask clips its descendants and not itself.
            if (object.find<Mask>()) seen.clip = screenBounds(seen);
        }
        for (int i = 0; i < object.childCount(); ++i) visit(object.childAt(i), seen, lag);
    }

    void place(Seen& seen, const glm::mat4& matrix) const {
        const bool inWorld = seen.canvas == 0;
        const Vec3 sight = inWorld ? sight_ : kAxisZ;
        seen.toScreen = inWorld ? camera_.project(matrix) : Affine{matrix[0], matrix[1], matrix[3]};
        seen.facingAway = dot(Vec3(matrix[2]), sight) < 0;
        // Rounding to whole steps, unlike comparing with a tolerance, keeps the sort consistent:
        // depths 1 and 1.00001 both become 20000. Under a canvas depth is 0, so order alone
        // decides there.
        seen.depth = inWorld ? std::round(dot(Vec3(matrix[3]), sight) / kDepthStep) : 0;
    }

    static Rect screenBounds(const Seen& seen) {
        const Vec2 a = seen.toScreen(seen.object->rect().min);
        const Vec2 b = seen.toScreen(seen.object->rect().max);
        return {glm::min(a, b), glm::max(a, b)};
    }

    // Must stay above sight_, whose initializer reads it.
    const Camera& camera_ = camera();
    const Vec3 sight_ = camera_.ray({}).direction;
    std::vector<Seen> seen_;
};

} // namespace

Object& addCanvas(std::string name, const CanvasOptions& options) {
    Object& canvas = scene().create({.name = std::move(name), .size = screen().size()});
    canvas.add<Canvas>(options);
    return canvas;
}

// A plane seen edge-on has no inverse, so that is tested before undo. The clip is compared in
// screen coordinates, the rectangle in the object's own.
bool Seen::covers(Vec2 screenPoint) const {
    return toScreen.invertible() && (!clip || clip->contains(screenPoint)) &&
           object->rect().contains(toScreen.undo(screenPoint));
}

std::vector<Seen> everythingSeen() { return Survey().take(); }

Affine toScreen(const Object& object) {
    return object.findAbove<Canvas>() ? object.plane() : camera().project(object.matrix());
}

Vec2 fromScreen(const Object& object, Vec2 screenPoint) {
    const Affine map = toScreen(object);
    return map.invertible() ? map.undo(screenPoint) : Vec2{};
}

} // namespace vantorel
