#pragma once

#include "engine/graphics/drawable.h"

namespace vantorel {

enum class Align { Left, Centre, Right };

struct LabelOptions {
    /// UTF-8; a line feed starts a new line.
    std::string text;
    /// The font size, in the object's units.
    float size = 48;
    Colour colour = rgb(0x23263A);
    Align align = Align::Centre;
    /// Breaks lines at the object's width. Otherwise text wider than the object shrinks to fit,
    /// unless the object has no width, and so do lines that together stand taller than it.
    bool wrap = false;
    float outline = 0;
    Colour outlineColour = rgb(0x23263A);
    /// Reads "[words](id)" in the text as a link.
    bool links = false;
    Colour linkColour = rgb(0x00658A);
};

/// Text, centred vertically in its object's rectangle.
class Label : public DrawableWith<LabelOptions> {
public:
    struct Link {
        std::string id;
        std::string text;
    };
    /// A stretch of one line that is all link or all plain.
    struct Run {
        std::string text;
        Rect box;
        float size = 0;
        std::optional<Link> link;
    };

    /// The text as it is laid out, in the object's coordinates.
    std::vector<Run> runs() const;
    std::optional<Link> linkAt(Vec2 screenPoint) const;

    void draw(Painter& painter) const override;
};

} // namespace vantorel
