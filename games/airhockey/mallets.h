#pragma once

#include "games/airhockey/table.h"
#include "games/common/boundary.h"

namespace vantorel::airhockey {

/// What every mallet has: a body, and a knock when it meets the puck.
class Mallet : public Component {
public:
    void onCreate() override;
    void onContactEnter(const Contact& contact) override;

protected:
    Ref<Body> rb;
    bool knocks = true;
};

/// A mallet that a person moves, within four markers.
class HeldMallet : public Mallet {
public:
    /// Its children mark the upper, lower, left and right edges.
    explicit HeldMallet(Object& markers) : BoundaryHolder(markers) {}

    void onStart() override;

protected:
    void moveWithinBounds(Vec2 point) const;

private:
    Ref<Object> BoundaryHolder;
    Boundary playerBoundary;
};

/// Red's mallet against the computer: it follows a finger that came down on it.
class PlayerControllerWithAI : public HeldMallet {
public:
    using HeldMallet::HeldMallet;

    void onFrame() override;

private:
    bool wasJustClicked = true;
    bool canMove = false;
};

/// A mallet of the game for two: it goes to any finger in its own half.
class HalfTableMallet : public HeldMallet {
public:
    HalfTableMallet(Object& markers, Side side) : HeldMallet(markers), side_(side) {}

    void onFrame() override;

private:
    Side side_;
};

struct Player3 : HalfTableMallet {
    explicit Player3(Object& markers) : HalfTableMallet(markers, Side::Blue) {}
};

struct Player4 : HalfTableMallet {
    explicit Player4(Object& markers) : HalfTableMallet(markers, Side::Red) {}
};

} // namespace vantorel::airhockey
