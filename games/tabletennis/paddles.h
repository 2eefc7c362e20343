#pragma once

#include "games/common/boundary.h"
#include "games/tabletennis/table.h"

namespace vantorel::tabletennis {

/// A paddle that goes to any finger in its half, and measures its own swing for the ball.
class Paddle : public Component {
public:
    /// The last move that it made in one frame: the sideways part, and the whole length. A paddle
    /// that stops keeps its swing until it strikes or is pressed again.
    Vec2 direction{};
    float batdistance = 0;

    Paddle(Side side, Object& markers) : side_(side), BoundaryHolder(markers) {}

    void forgetSwing();
    /// Another measure of the swing, four times a second. No match uses it.
    Routine waitillnewpos();

    void onStart() override;
    void onFrame() override;
    void onContactEnter(const Contact& contact) override;

protected:
    /// Once a frame, while the match is on.
    virtual void move();

    Ref<Body> rb;
    Boundary playerBoundary;

private:
    void measureSwing();

    Side side_;
    Ref<Object> BoundaryHolder;
    /// Some finger is down: anyone's, so that one player's lifting does not stop the other.
    bool isDragging = false;
    /// Where it was at the end of the last frame, and where its swing was last measured.
    Vec2 prioucsPostion{};
    Vec2 curetpostion{};
    /// What `waitillnewpos` measures from.
    Vec2 previousposition{};
};

struct Player4_TableTenies : Paddle {
    explicit Player4_TableTenies(Object& markers) : Paddle(Side::Red, markers) {}
};

} // namespace vantorel::tabletennis
