#pragma once

#include "engine/core/colour.h"
#include "engine/scene/object.h"

namespace vantorel {

class Painter;

/// A component that can be seen while it is running.
class Drawable : public Component {
public:
    virtual void draw(Painter& painter) const = 0;
    /// Its main colour, for code that does not know its kind.
    virtual Colour& tint() = 0;
};

/// A drawable whose scene values, `colour` among them, are the fields of `Values`.
template <class Values>
class DrawableWith : public With<Values, Drawable> {
public:
    Colour& tint() override { return this->colour; }
};

} // namespace vantorel
