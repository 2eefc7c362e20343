/*
 * Moves the mallets that people hold, and sounds the knock against the puck. Fingers are read in
 * every frame, and each move goes through `moveWithinBounds`, which clamps it to the markers read
 * in `onStart`.
 */
#include "games/airhockey/mallets.h"

namespace vantorel::airhockey {

void Mallet::onCreate() { rb = object().get<Body>(); }

void Mallet::onContactEnter(const Contact& contact) {
    if (knocks && contact.other.object().tag == kPuckTag) object().get<AudioSource>().play();
}

void HeldMallet::onStart() { playerBoundary = Boundary::markedBy(*BoundaryHolder); }

void HeldMallet::moveWithinBounds(Vec2 point) const { rb->moveTo(playerBoundary.clamp(point)); }

void PlayerControllerWithAI::onFrame() {
    const Pointer& pointer = input().primary();
    if (!pointer.held) {
        wasJustClicked = true;
        return;
    }
    // Decided once for each press: a finger that lands beside the mallet and slides onto it does
    // not pick it up.
    if (std::exchange(wasJustClicked, false)) canMove = rb->contains(pointer.world());
    if (canMove) moveWithinBounds(pointer.world());
}

void HalfTableMallet::onFrame() {
    for (const Touch& touch : input().touches()) {
        if (touch.world().y * endOf(side_) > kNeutralBand) moveWithinBounds(touch.world());
    }
}

} // namespace vantorel::airhockey
