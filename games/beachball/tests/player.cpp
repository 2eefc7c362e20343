#include "tools/rig/player.h"

#include "games/beachball/game.h"
#include "games/beachball/match.h"
#include "games/beachball/table.h"
#include "games/beachball/turret.h"

namespace vantorel::BeachBallGame {
namespace {

/// Watches its turret sweep towards the ball and taps its half of the screen when the barrel
/// looks lined up, early or late by a person's misjudgement.
class TurretTapper : public Player {
public:
    using Player::Player;

    void act() override {
        play(Side::Red);
        if (mode == Mode::Two) play(Side::Blue);
    }

private:
    /// The spread of a person's timing, in degrees of the turret's sweep.
    static constexpr float kMisjudgement = 7;
    static constexpr Vec2 kTapArea{700, 560};
    static constexpr float kTapReach = 420;

    void play(Side side) {
        const int finger = static_cast<int>(side);
        if (rig.finger(finger)) return rig.lift(finger);

        const PlayerShooting* turret = turretOf(side);
        const Object* ball = scene().findTagged(kBallTag);
        const auto* match = scene().find<GameManagerBeachBall>();
        if (!turret || !ball || !match || match->gameState != GAMESTATE::GAME) return;
        if (!turret->inWindow() || turret->isShooting) {
            aim_[finger].reset();
            return;
        }
        if (!aim_[finger]) aim_[finger] = dice.real(-kMisjudgement, kMisjudgement);

        // The turret turns counter-clockwise, so the error shrinks as it sweeps on to the ball.
        const Vec2 toBall = ball->position() - turret->object().position();
        const float error = turnBetween(turret->object().angle(), angleOf(toBall) - 90);
        if (error > *aim_[finger]) return;
        aim_[finger].reset();
        const Vec2 spot{dice.real(-kTapArea.x, kTapArea.x) / 2,
                        endOf(side) * (kTapReach + dice.real(-1, 1) * kTapArea.y / 4)};
        rig.touch(finger, spot);
    }

    static const PlayerShooting* turretOf(Side side) {
        for (const PlayerShooting* turret : scene().findAll<PlayerShooting>()) {
            if (turret->isPlayer1 == (side == Side::Red)) return turret;
        }
        return nullptr;
    }

    std::array<std::optional<float>, 2> aim_;
};

const Enlisted<TurretTapper> kScript({.game = kGame.name});

} // namespace
} // namespace vantorel::BeachBallGame
