#include "games/stickytongue/looks.h"

#include "games/stickytongue/match.h"

namespace vantorel::stickytongue {

void TongueLook::onLateFrame() {
    const Vec2 from = mouth->position();
    const Vec2 to = tongue->toWorld({0, reach});
    const Vec2 pivot = tongue->position();
    // Early in the stroke the end has not yet come past the mouth.
    const bool shown = tongue->active() && dot(to - from, to - pivot) > 0 &&
                       distance(to, pivot) > distance(from, pivot);
    edge->object().setActive(shown);
    end->setActive(shown);
    if (!shown) return;
    edge->points = fill->points = {from, to};
    end->setPosition(to);
}

void TurnCue::onFrame() {
    const Tongue_Gamemanager& match = *Tongue_Gamemanager::Instance;
    opened_ = opened_ || match.activeTouch;
    const bool shown = match.activeGame && (match.switchCalled || !opened_);
    banners.red->setActive(shown && !match.blueShoots());
    banners.blue->setActive(shown && match.blueShoots());
}

} // namespace vantorel::stickytongue
