/*
 * Pairs each shadow with its ball by index, so `balls` must keep its order and length once the
 * shadows are made.
 */
#include "games/common/ball_shadow.h"

namespace vantorel {

void Pool_BallShadow::onStart() {
    for (const Ref<Object>& ball : balls) {
        Object& shadow = object().spawn(shadowPrefab, {.name = "Shadow"});
        shadow.setPosition(ball->position3() + shadowOffset);
        shadow.setAngle(0);
        shadow.drawnInStepWith = ball;
        shadows.emplace_back(shadow);
    }
}

void Pool_BallShadow::onLateFrame() {
    for (std::size_t i = 0; i < shadows.size(); ++i) {
        // Only x and y follow: a ball at (4, 5) with offset (0.5, 0) puts its shadow at (4.5, 5).
        shadows[i]->setPosition(balls[i]->position() + Vec2(shadowOffset));
        shadows[i]->setScale(balls[i]->scale());
    }
}

void Pool_BallShadow::show(bool shown) {
    for (const Ref<Object>& shadow : shadows) shadow->setActive(shown);
}

} // namespace vantorel
