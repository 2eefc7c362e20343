/*
 * Turns a tap on a hand into a slap or a pull-away, as `isTurn` says, and leaves it to `GManager`
 * whether the move counts.
 */
#include "games/handslap/hand.h"

#include "games/handslap/match.h"

namespace vantorel::handslap {

bool PController2::IsClicked() const {
    if (!Timer_Counter::instance->GameStart) return false;
    for (const Touch& touch : input().touches()) {
        if (touch.began() && rb->contains(touch.world())) return true;
    }
    return input().pressed(Key::SecondaryButton) && rb->contains(input().primary().world());
}

bool PController2::IsAnimationRunning(const std::string& name) const {
    std::string state = name;
    if (!state.empty()) state[0] = static_cast<char>(std::toupper(state[0]));
    // Both ends are excluded: a share of exactly 0 or 1 is not running.
    const float share = _animator->progress();
    return _animator->stateName() == state && share > 0 && share < 1;
}

void PController2::onFrame() {
    // Comes before the early return, so that the arrow follows the turn in frames without a tap
    // too.
    chanceArrow->setActive(isTurn);
    if (!IsClicked()) return;
    if (isTurn) {
        GManager::instance->HitClicked(*this);
    } else {
        GManager::instance->SaveClicked(*this);
    }
}

} // namespace vantorel::handslap
