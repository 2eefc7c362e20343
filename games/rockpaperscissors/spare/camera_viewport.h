#pragma once

#include "engine/engine.h"

namespace vantorel::rockpaperscissors {

/// Which extent of the view is fixed in world units.
enum class Constraint { Landscape, Portrait };

struct ViewportOptions {
    /// The height of the view in portrait, or its width in landscape, in world units.
    float UnitsSize = 1;
    Constraint constraint = Constraint::Portrait;
};

/// Fits its object's camera to a fixed height or width, whatever the screen's shape, and tells
/// where the corners, edge middles and centre of the view lie.
class CameraViewportHandler : public With<ViewportOptions> {
public:
    static inline Ref<CameraViewportHandler> Instance;

    Ref<Camera> camera;

    float Width() const { return _width; }
    float Height() const { return _height; }
    Vec3 BottomLeft() const { return _bl; }
    Vec3 BottomCenter() const { return _bc; }
    Vec3 BottomRight() const { return _br; }
    Vec3 MiddleLeft() const { return _ml; }
    Vec3 MiddleCenter() const { return _mc; }
    Vec3 MiddleRight() const { return _mr; }
    Vec3 TopLeft() const { return _tl; }
    Vec3 TopCenter() const { return _tc; }
    Vec3 TopRight() const { return _tr; }

    void onCreate() override {
        camera = object().get<Camera>();
        Instance = this;
        ComputeResolution();
    }

private:
    void ComputeResolution() {
        const float aspect = screen().size().x / screen().size().y;
        camera->size = constraint == Constraint::Portrait ? UnitsSize / 2 : UnitsSize / aspect / 2;
        _height = 2 * camera->size;
        _width = _height * aspect;
        const Vec2 centre = object().position();
        const auto at = [&](float x, float y) {
            return Vec3{centre + Vec2{x * _width, y * _height} / 2.0f, 0};
        };
        _bl = at(-1, -1), _bc = at(0, -1), _br = at(1, -1);
        _ml = at(-1, 0), _mc = at(0, 0), _mr = at(1, 0);
        _tl = at(-1, 1), _tc = at(0, 1), _tr = at(1, 1);
    }

    float _width = 0;
    float _height = 0;
    Vec3 _bl{}, _bc{}, _br{}, _ml{}, _mc{}, _mr{}, _tl{}, _tc{}, _tr{};
};

} // namespace vantorel::rockpaperscissors
