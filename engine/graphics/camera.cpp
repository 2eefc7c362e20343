/*
 * Converts between world and screen through the position and rotation of the camera's object,
 * scaled by pixelsPerUnit.
 */
#include "engine/graphics/camera.h"

#include "engine/scene/scene.h"

namespace vantorel {

void Camera::look(Vec3 forward, Vec3 up) {
    // The columns are where x, y and z land, so up and forward must be perpendicular unit vectors.
    object().setRotation(glm::quat_cast(glm::mat3(glm::cross(up, forward), up, forward)));
}

Vec2 Camera::toScreen(Vec3 worldPoint) const {
    const Vec3 offset = worldPoint - object().position3();
    return Vec2(glm::inverse(object().rotation()) * offset) * pixelsPerUnit();
}

Ray Camera::ray(Vec2 screenPoint) const {
    const Quat rotation = object().rotation();
    return {object().position3() + rotation * Vec3{screenPoint / pixelsPerUnit(), 0},
            rotation * kAxisZ};
}

Rect Camera::view() const {
    const Vec2 extent = screen().size() / pixelsPerUnit();
    // The upright box around a turned view: with right (0, 1) and up (-1, 0), an extent of 16 by 9
    // becomes 9 by 16.
    return Rect::around(object().position(),
                        glm::abs(object().right()) * extent.x + glm::abs(object().up()) * extent.y);
}

Affine Camera::project(const glm::mat4& matrix) const {
    const Quat toView = glm::inverse(object().rotation());
    const auto axis = [&](int column) {
        return Vec2(toView * Vec3(matrix[column])) * pixelsPerUnit();
    };
    return {axis(0), axis(1), toScreen(Vec3(matrix[3]))};
}

Camera& camera() {
    static Ref<Camera> current;
    // The handle reads as empty once its camera is destroyed, which triggers a new search.
    if (!current) current = scene().find<Camera>();
    if (!current) current = scene().add<Camera>();
    return *current;
}

} // namespace vantorel
