/*
 * Draws the tongue, the turn banners and the end of the match from state that it reads but does
 * not change. TurnCue and MatchEndLooks use the match's Instance unchecked, so a match must exist
 * before their first frame.
 */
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
    // Stays true once the first turn has opened. Until then switchCalled is false, and this alone
    // brings up the first banner.
    opened_ = opened_ || match.activeTouch;
    const bool shown = match.activeGame && (match.switchCalled || !opened_);
    banners.red->setActive(shown && !match.blueShoots());
    banners.blue->setActive(shown && match.blueShoots());
}

void MatchEndLooks::onFrame() {
    constexpr float kLoops = 720;
    constexpr double kLoopSeconds = 1.2;
    constexpr Vec2 kHop{0.5f, 0.5f};
    constexpr Vec2 kHeadShake{0.12f, 0};
    constexpr double kShakeSeconds = 0.8;
    const Tongue_Gamemanager& match = *Tongue_Gamemanager::Instance;
    playing_ = playing_ || match.activeGame;
    // playing_ keeps the countdown from passing for the end. The exchange comes last, so ended_ is
    // set only when the match is really over, and the looks start once.
    if (!playing_ || match.activeGame || std::exchange(ended_, true)) return;
    turnBy(*flyLook, kLoops, kLoopSeconds).ease(ease::outCubic);
    punchScale(*flyLook, kHop, kLoopSeconds);
    const Object& loser = match.redWins ? *match.blueFrog : *match.redFrog;
    if (Object* body = loser.find("Body")) shakePosition(*body, kHeadShake, kShakeSeconds);
}

} // namespace vantorel::stickytongue
