#pragma once

#include "games/checkers/board.h"

namespace vantorel::checkers {

/// Moves an object, relative to its parent, by `smoothing` times the rest of the way each second,
/// until it is within `tolerance` of `target`.
Routine glide(Ref<Object> object, Vec2 target, float smoothing, float tolerance);

struct PawnLook {
    /// How far the crown rises, and its `glide`.
    float CrownHeight = 0;
    float CrownAppearanceSmoothing = 0;
    float PositionDifferenceTolerance = 0;
    Template Crown;
    Template PromotionParticles;
    Template PawnSelection;
};

/// A piece that is seen, with its crown and the marker of its being selected.
class PawnProperties : public With<PawnLook, IPawnProperties> {
public:
    void PromoteToKing() override;
    void AddPawnSelection() override;
    void RemovePawnSelection() override;
    void CreatePromotionParticles() const;

private:
    Ref<Object> activePawnSelection;
};

} // namespace vantorel::checkers
