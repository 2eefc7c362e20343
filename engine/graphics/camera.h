#pragma once

#include "engine/core/colour.h"
#include "engine/graphics/screen.h"

namespace vantorel {

struct CameraOptions {
    /// Half the height of the view, in world units.
    float size = 5;
    /// Fills the screen, and the bars round it.
    Colour background = rgb(0x23263A);
};

/// An orthographic camera that looks along its object's z axis, with its y axis up the screen.
/// It sees what lies behind it too; depth only decides what covers what.
class Camera : public With<CameraOptions> {
public:
    /// Turns it to look along `forward`, with `up` up the screen.
    void look(Vec3 forward, Vec3 up);

    float pixelsPerUnit() const { return screen().size().y / (2 * size); }
    /// The x and y under a point of the screen, for a camera that looks along z.
    Vec2 toWorld(Vec2 screenPoint) const { return ray(screenPoint).origin; }
    Vec2 toScreen(Vec3 worldPoint) const;
    Vec2 toScreen(Vec2 worldPoint) const { return toScreen(Vec3{worldPoint, 0}); }
    /// The line of sight through a point of the screen.
    Ray ray(Vec2 screenPoint) const;
    /// The part of the x-y plane that it shows.
    Rect view() const;
    /// From the plane of something placed by `matrix` to the screen.
    Affine project(const glm::mat4& matrix) const;
};

/// The scene's camera. A scene that has none is given a plain one.
Camera& camera();

} // namespace vantorel
