#pragma once

#include "shell/shell.h"

namespace vantorel::SeaBattle {

class SeaBattle_ShipBehaviour;

inline const Tag kCellTag{"Tiles"};
/// The canvas that missiles fly on.
inline constexpr const char* kGameCanvas = "GameCanvas";

struct CellPieces {
    Ref<Sprite> render;
    /// What a shot shows: the sights; smoke and then fire for a hit; the rest for a miss.
    Ref<Object> target;
    Ref<Object> smoke;
    Ref<Object> fireParticle;
    Ref<Object> scatter;
    Ref<Object> ripple;
    Ref<Object> cross;
    /// Marks a cell that a ship holds, while its fleet is being laid.
    Colour cellColor;
};

/// A square of sea, and the shot that is fired at it.
class SeaBattle_GridCell : public With<CellPieces> {
public:
    int X = 0;
    int Y = 0;
    /// The ship that holds it, if any.
    Ref<SeaBattle_ShipBehaviour> seascript;
    /// It has been shot at.
    bool destroyed = false;
    Colour initialColor;

    bool occupied() const { return static_cast<bool>(seascript); }
    /// Fires at it for the side on turn, unless a shot is under way.
    void Shoot();

    Vec2 WorldToCanvasPosition(Vec2 worldPosition) const;
    Vec2 CanvasToWorldPosition(Vec2 canvasPosition) const;

    void onCreate() override;
    void onPress(const Touch& touch) override;

private:
    Routine fire();
    Routine flyMissile(Vec2 from, Vec2 to);
    Routine hit();
    Routine miss();

    Ref<Object> canvasRectTransform;
};

} // namespace vantorel::SeaBattle
