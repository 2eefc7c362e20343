#pragma once

#include "shell/shell.h"

namespace vantorel::trickycups {

struct CupSettings {
    /// Played as a move starts.
    Ref<AudioSource> Slidingsound;
};

/// One cup. Its first three children mark, until the board takes them, the points above, below and
/// at the middle of its slot. A swap moves it in three straight legs.
class CoconutProjectile_TrickyCups : public With<CupSettings> {
public:
    Vec2 initialPos{};
    Vec2 preTargetPos{};
    Vec2 targetPos{};
    /// Moving, and in which leg.
    bool startMove = false;
    bool init = false;
    bool mid = false;
    bool end = false;
    /// In units a second.
    float speed = 0;

    /// Out of the row to `initialPos`, along to `preTargetPos` and into the new slot at
    /// `targetPos`. A move that is under way gives way to the new one.
    void StartMove(Vec2 initialPos, Vec2 preTargetPos, Vec2 targetPos);

    void onStart() override;
    void onFrame() override;

private:
    /// Takes one leg as far as `step` allows. Returns whether it has arrived.
    bool advance(Vec2 point, float step);
};

} // namespace vantorel::trickycups
