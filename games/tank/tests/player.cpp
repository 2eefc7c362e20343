#include "tools/rig/player.h"

#include "games/tank/game.h"

namespace vantorel::Tank {
namespace {

class TankPlayer : public Player {
public:
    using Player::Player;
    void act() override {}
};

const Enlisted<TankPlayer> kScript({.game = kGame.name});

} // namespace
} // namespace vantorel::Tank
