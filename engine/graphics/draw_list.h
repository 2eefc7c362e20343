#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/colour.h"
#include "engine/core/math.h"

namespace vantorel {

/// What a batch is painted with. The platform makes the pixels, at about the size asked for.
struct Texture {
    enum class Kind { Plain, Picture, Text };

    Kind kind = Kind::Plain;
    /// The picture's name, or the text.
    std::string name;
    /// Logical pixels on the screen: the whole picture's size, or the font size in both.
    Vec2 size{};
    /// For text: how far the letters are thickened all round, as a share of the font size.
    float outline = 0;

    bool operator==(const Texture&) const = default;
};

struct Vertex {
    /// A point of the screen.
    Vec2 position{};
    Colour colour;
    /// From (0, 0) at the texture's top left to (1, 1).
    Vec2 uv{};
};

/// A run of `DrawList::indices`, three to a triangle, that shares a texture.
struct Batch {
    Texture texture;
    std::optional<Rect> clip;
    int first = 0;
    int count = 0;
};

/// One picture of the game, from the back to the front.
struct DrawList {
    Vec2 screenSize{};
    Colour background;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::vector<Batch> batches;
};

/// The measures of the game's one font. This base guesses them, which serves where nothing is
/// drawn.
class Typeface {
public:
    /// The height of a line, in font sizes.
    static constexpr float kLineHeight = 1.25f;

    virtual ~Typeface() = default;
    /// The width of a line of UTF-8 text, in font sizes.
    virtual float width(std::string_view text) { return 0.55f * static_cast<float>(text.size()); }
};

Typeface& typeface();

/// The pictures that can be drawn. This base has none.
class Gallery {
public:
    virtual ~Gallery() = default;
    /// `picture` is what a `Sprite` calls it.
    virtual bool has(std::string_view /*picture*/) const { return false; }
};

Gallery& gallery();

} // namespace vantorel
