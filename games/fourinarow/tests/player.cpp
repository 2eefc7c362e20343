#include "tools/rig/player.h"

#include "games/fourinarow/computer.h"
#include "games/fourinarow/game.h"
#include "games/fourinarow/match.h"

namespace vantorel::FourInARow {
namespace {

/// Thinks as the computer does, about as well as its middle level, and slides each piece into
/// place.
class FourInARowPlayer : public Player {
public:
    using Player::Player;

    void act() override {
        const auto& match = scene().get<GameController>();
        if (!match.waitsForPerson()) return;
        MonteCarloSearchTree tree{match.board(), kPlayouts, dice.fork()};
        ExpandTree(tree);
        const Vec2 column{tree.rootNode.MostSelectedMove(), -2};
        rig.drag({0, -200}, camera().toScreen(column), dice.real(0.3f, 1));
    }

private:
    static constexpr int kPlayouts = 800;
};

const Enlisted<FourInARowPlayer> kScript({.game = kGame.name, .waitsFor = "each move"});

} // namespace
} // namespace vantorel::FourInARow
