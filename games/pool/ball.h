#pragma once

#include "games/pool/table.h"

namespace vantorel::pool {

class Pool_Snooker2D;

/// One of the sixteen balls. The cue ball judges the first ball that it touches in a shot.
class Pool_Ball : public Component {
public:
    enum class BallColor { Red, Blue, Black, White };

    explicit Pool_Ball(BallColor color = BallColor::Red) : color(color) {}

    BallColor color;
    /// The squared speed at which it last met another ball. The cue ball keeps none.
    float hitVelocity = 0;
    /// The cue ball is off the table until the others have stopped.
    bool whiteBallPot = false;
    /// The cue ball shows one of these where a hard shot lands.
    std::vector<Template> hitEffect;
    Ref<Pool_Snooker2D> snooker;

    /// The side that a red or a blue ball belongs to.
    Side owner() const { return color == BallColor::Red ? Side::Red : Side::Blue; }
    /// Whether the shot has to wait for it: it is rolling, or sinking in a pocket.
    bool moving() const;

    void WhiteBallPot();
    void WhiteBallReset();

    void onEnable() override { WhiteBallReset(); }
    void onContactEnter(const Contact& contact) override;

private:
    void touch(const Pool_Ball& other);
    void showHitEffect(Vec2 target);
};

using BallColor = Pool_Ball::BallColor;

/// The picture of a ball of that colour.
std::string pictureOf(BallColor color);

/// Builds the cue ball on its spot, and after it the fifteen balls of the rack.
std::vector<Ref<Object>> addBalls(Scene& scene);

} // namespace vantorel::pool
