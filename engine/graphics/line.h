#pragma once

#include <deque>

#include "engine/graphics/drawable.h"

namespace vantorel {

struct LineOptions {
    std::vector<Vec2> points;
    float width = 0.1f;
    Colour colour = kWhite;
    /// The colour at the last point, where it differs from that at the first.
    std::optional<Colour> endColour;
    bool closed = false;
    /// The points are in the world's coordinates instead of the object's.
    bool inWorld = false;
    /// Draws dashes of this length, `gap` apart.
    float dash = 0;
    float gap = 0;
};

/// A path of straight pieces with round ends.
class Line : public DrawableWith<LineOptions> {
public:
    void draw(Painter& painter) const override;
};

struct TrailOptions {
    /// How long a point of the trail lasts.
    double seconds = 0.2;
    /// The width at the object, in world units; it tapers to nothing.
    float width = 0.5f;
    Colour colour = kWhite;
};

/// A streak along the way its object has come. Disabling it wipes it.
class Trail : public DrawableWith<TrailOptions> {
public:
    /// While false it lays no new points, and those that it has laid fade as usual.
    bool emitting = true;

    /// Wipes it, as after a jump.
    void clear() { marks_.clear(); }
    /// How many points it holds now.
    int points() const { return static_cast<int>(marks_.size()); }

    void onLateFrame() override;
    void onDisable() override { clear(); }
    void draw(Painter& painter) const override;

private:
    struct Mark {
        Vec2 point{};
        double time = 0;
    };
    std::deque<Mark> marks_;
};

} // namespace vantorel
