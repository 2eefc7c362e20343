#pragma once

#include "engine/engine.h"

namespace vantorel::Minigolf {

enum class BallColor { Red, Blue, Black, White };

/// Its object carries the ball's `Body` and solid `Collider`. Only a white ball scores.
class GolfBall : public Component {
public:
    explicit GolfBall(BallColor ballColor) : color(ballColor) {}

    BallColor color;
    /// The squared closing speed of its last contact with another ball.
    float hitVelocity = 0;
    /// It has dropped into the hole.
    bool whiteBallPot = false;

    /// Puts it back in play, at rest.
    void ResetBall();
    void WhiteBallPot();
    /// Stops it where nothing can push it on, and no hole take it.
    void freeze();

    void onEnable() override { ResetBall(); }
    void onDisable() override { object().get<Body>().stop(); }
    void onContactEnter(const Contact& contact) override;
};

} // namespace vantorel::Minigolf
