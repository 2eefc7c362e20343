#pragma once

#include "games/soccer/field.h"
#include "games/soccer/sounds.h"

namespace vantorel::soccer {

/// Gives a disc its thump when it meets the ball.
class playerColliderManager : public Component {
public:
    explicit playerColliderManager(const Sound& kick) : unitsBallHit(kick) {}

    void onContactEnter(const Contact& contact) override {
        if (contact.other.object().tag == kBallTag) playUnlessBusy(object(), unitsBallHit);
    }

private:
    const Sound& unitsBallHit;
};

} // namespace vantorel::soccer
