/*
 * Steers the computer's mallet once a frame. The half that the puck is in picks `retreat` or
 * `rush`, which sets the target and draws a speed; the body is then moved at most one step towards
 * that target, from a place within its bounds.
 */
#include "games/airhockey/computer.h"

namespace vantorel::airhockey {
namespace {

constexpr float kHomeY = 5;
constexpr float kShadowOffset = 1;
constexpr float kRushOffset = 5;
/// How quickly a wandering rush closes in, in units a second.
constexpr float kOffsetDecay = 2;
/// Counted into every distance, so that the mallet slows a little as it arrives.
constexpr float kSlack = 0.05f;

} // namespace

void ComputerMallet::onLateFrame() {
    if (!puckDestroyer || !diskObject) diskObject = scene().findTagged(kPuckTag);
    if (!diskObject) return;

    const Vec2 puck = diskObject->position();
    const float step = (puck.y < 0 ? retreat(puck) : rush(puck)) * kPhysicsStep;
    const Vec2 here = boundarie.clamp(rb->position());
    // Never below `kSlack`, so the division is sound even on the target. With 0.5 to go and a step
    // of 0.2, the mallet covers 0.4 of the gap.
    const float way = std::hypot(distance(here, targetPos), kSlack);
    rb->moveTo(way <= step ? targetPos : lerp(here, targetPos, step / way));
}

float ComputerMallet::retreat(Vec2 puck) {
    // Drawn once for each crossing, so the mallet shadows the puck at a steady offset instead of
    // trembling.
    if (std::exchange(opponentSide, false))
        diskOffset = random().real(-kShadowOffset, kShadowOffset);
    targetPos = {boundarie.clamp(puck + diskOffset).x, kHomeY};
    return random().real(0.1f, 0.3f) * skill_.retreatFactor;
}

float ComputerMallet::rush(Vec2 puck) {
    const bool justCrossed = !std::exchange(opponentSide, true);
    if (skill_.wanders) {
        if (justCrossed) diskOffset = random().real(-kRushOffset, kRushOffset);
        if (diskOffset < 0) diskOffset += kOffsetDecay * clock().delta();
        if (diskOffset > 0) diskOffset -= kOffsetDecay * clock().delta();
        // An offset of -5 aims 5 units below the puck and 1 to its left.
        puck += Vec2{diskOffset / kRushOffset, diskOffset};
    }
    targetPos = boundarie.clamp(puck);
    return random().real(skill_.slowestRush, skill_.fastestRush);
}

} // namespace vantorel::airhockey
