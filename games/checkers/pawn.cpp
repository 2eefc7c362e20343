/*
 * Glides objects over several frames, and shows a piece's crown, selection marker and promotion
 * stars.
 */
#include "games/checkers/pawn.h"

namespace vantorel::checkers {
namespace {

constexpr double kPromotionParticlesSeconds = 5;

} // namespace

Routine glide(Ref<Object> object, Vec2 target, float smoothing, float tolerance) {
    while (distance(object->localPosition(), target) > tolerance) {
        // The clamp keeps a slow frame from overshooting: smoothing 13 and a frame of 0.1 seconds
        // would give 1.3 of the way.
        object->setLocalPosition(
            lerp(object->localPosition(), target, clamp01(smoothing * clock().delta())));
        co_await nextFrame();
    }
}

void PawnProperties::PromoteToKing() {
    IsKing = true;
    Object& crown = object().spawn(Crown, {.name = "Crown"});
    start(glide(crown, crown.localPosition() + crown.up() * CrownHeight, CrownAppearanceSmoothing,
                PositionDifferenceTolerance));
}

void PawnProperties::AddPawnSelection() {
    if (activePawnSelection) return;
    activePawnSelection = object().spawn(PawnSelection, {.name = "Selection"});
}

void PawnProperties::RemovePawnSelection() {
    // Emptying the reference makes a second call harmless and lets AddPawnSelection spawn a new
    // marker.
    if (activePawnSelection) destroy(*std::exchange(activePawnSelection, nullptr));
}

void PawnProperties::CreatePromotionParticles() const {
    destroy(scene().spawn(PromotionParticles, {.name = "Promotion", .at = object().position()}),
            kPromotionParticlesSeconds);
}

} // namespace vantorel::checkers
