#pragma once

#include "engine/graphics/drawable.h"

namespace vantorel {

/// The direction in which a partly filled picture grows.
enum class Fill { Rightwards, Upwards, Clockwise };

struct SpriteOptions {
    /// "frog/fly" is games/frog/art/fly.svg. With none, nothing is drawn.
    std::string picture;
    /// Multiplies the picture's colours.
    Colour colour = kWhite;
    /// Shown, the right way round, in place of `picture` while the object is turned away.
    std::string back;
    bool flipX = false;
    bool flipY = false;
    /// The share of the picture that is shown.
    float filled = 1;
    Fill fill = Fill::Rightwards;
    /// Slices the picture in thirds: its corners keep this size and the rest stretches.
    float corner = 0;
    /// Repeats the picture at this size, shifted by `scroll` tiles.
    Vec2 tile{};
    Vec2 scroll{};
};

/// A picture that fills its object's rectangle.
class Sprite : public DrawableWith<SpriteOptions> {
public:
    void draw(Painter& painter) const override;
};

/// The name of a picture with `colour` wherever its SVG says "currentColor": one drawing for both
/// sides.
std::string painted(std::string_view picture, Colour colour);

} // namespace vantorel
