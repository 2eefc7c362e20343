#pragma once

#include "games/seabattle/grid.h"

namespace vantorel::SeaBattle {

/// Ships lie in front of the cells, so that a finger takes the ship.
inline constexpr float kShipZ = -10;
inline constexpr int kShipOrder = 2;
inline const Tag kShipTag{"Rotater"};

struct ShipOptions {
    Side side = Side::Red;
    /// In cells, from 2 to 5.
    int shipSize = 1;
    /// 0 or 180 while it is vertical, 90 or 270 while it is horizontal.
    float shipRotation = 0;
    ShipOrientation shipOrientation = ShipOrientation::Horizontal;
    Ref<SeaBattle_GridManager> gridManager;
    /// Its berth in the dock.
    Ref<Object> shipParent;
    /// Shows that a tap turns it.
    Ref<Object> turnMark;
    /// Shown when it sinks.
    Ref<Object> particle;
    /// Its likeness in the tally, which turns black when it sinks.
    Ref<Sprite> visualObject;
    Colour initialColor = kWhite;
    /// Its colour once it is revealed.
    Colour AiColor = kWhite;
};

/// A ship: dragged onto the grid and turned by taps, or laid at random; then sunk.
class SeaBattle_ShipBehaviour : public With<ShipOptions> {
public:
    std::vector<Ref<SeaBattle_GridCell>> occupiedCells;
    /// It has reached the grid, which it can never leave again.
    bool isInGrid = false;
    /// It lies on the grid, on cells that are all its own.
    bool isPlaced = false;
    bool isColliding = false;
    bool shipIsDestroyed = false;
    /// While set, it cannot be dragged.
    bool isRandomizingShip = false;

    /// Slides and fades into its berth.
    void sailIn();
    /// Puts it out of the reach of fingers for good.
    void lock() { object().get<Collider>().setEnabled(false); }
    void conceal();
    void reveal();

    void ToggleShipOrientation();
    /// Settles again, in silence, if it was the last ship to be dropped.
    void CheckCollision();
    void RandomlyPlaceShip();

    void onCreate() override { initialaPosition = shipParent->position(); }
    void onTriggerStay(Collider& other) override;
    void onPress(const Touch& touch) override;
    void onDrag(const Touch& touch) override;
    void onRelease(const Touch& touch) override;
    /// After the frame's routines, so that it sinks before a finger can start the next shot.
    void onLateFrame() override;

private:
    Sprite& hull() const { return object().get<Sprite>(); }
    void showColliding(bool colliding);
    Routine SnapShip(double time, bool sound);
    void reportOverlap();
    std::optional<Vec2> SnapToGrid(Vec2 position, bool fitting) const;
    void MarkCellsAsOccupied(Vec2 position, bool fitting);
    void UnmarkCellsAsOccupied();
    void ShipStatus();
    void quarterTurn();
    void settleAtRandom(Vec2 position, ShipOrientation orientation);
    void ShipOver();

    /// Its home: the berth at first, then where it last snapped to.
    Vec2 initialaPosition{};
    /// Where it was let go.
    Vec2 mousePosition{};
    bool shipOver = false;
    int finger_ = Touch::kNone;
    Tween sailing_;
};

/// A berth's outline, which shows only while no ship lies on it.
class SeaBattle_Rotater : public Component {
public:
    void onTriggerStay(Collider& other) override { showUnless(other, true); }
    void onTriggerExit(Collider& other) override { showUnless(other, false); }

private:
    void showUnless(const Collider& other, bool covered) const {
        if (other.object().tag == kShipTag) object().get<Sprite>().setEnabled(!covered);
    }
};

} // namespace vantorel::SeaBattle
