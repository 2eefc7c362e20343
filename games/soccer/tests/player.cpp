#include "tools/rig/player.h"

#include "games/soccer/flick.h"

namespace vantorel::soccer {
namespace {

/// Lets the ball slow down, then flicks the disc with the best line at a corner of the goal. Its
/// hand is a few degrees out, and it does not look at what is in the way.
class SoccerPlayer : public Player {
public:
    using Player::Player;

    void act() override {
        const Side side = GlobalGameManager::playersTurn ? Side::Red : Side::Blue;
        const Object* ball = scene().findTagged(kBallTag);
        if (!ball || !playerController::canShoot || !GlobalGameManager::ballInPlay()) return;
        if (ball->get<Body>().speed() > kSlowEnough) return;
        if (dice.chance(kDecisionsASecond * clock().realDelta())) flick(side, ball->position());
    }

private:
    static constexpr float kSlowEnough = 2;
    static constexpr float kDecisionsASecond = 1.5f;
    static constexpr float kWobble = 4;

    void flick(Side side, Vec2 ball) {
        const Vec2 corner = goalCentreOf(opposite(side)) + Vec2{0, dice.real(-3, 3)};
        const Vec2 onwards = normalized(corner - ball);
        const Vec2 strike = ball - onwards * (kDiscRadius + kBallRadius) * 0.95f;
        const auto promise = [&](const Object* disc) {
            const Vec2 run = strike - disc->position();
            return dot(normalized(run), onwards) - length(run) / 30;
        };
        const Object& disc = *std::ranges::max(
            scene().findAllTagged(side == Side::Red ? kRedTag : kBlueTag), {}, promise);
        if (!disc.get<Collider>().running()) return;

        const Vec2 from = disc.position();
        const Vec2 way = rotated(normalized(strike - from), dice.real(-kWobble, kWobble));
        rig.drag(screenPoint(disc), camera().toScreen(from - way * dice.real(2.5f, 3.6f)), 0.7);
    }
};

const Enlisted<SoccerPlayer> kScript({.game = kGame.name, .limit = 900, .waitsFor = "each flick"});

} // namespace
} // namespace vantorel::soccer
