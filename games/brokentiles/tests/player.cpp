/*
 * Plays the ice game by touch, as people would. On each act() it looks up the running match and
 * steers player one with finger 0 and, in a match for two, player two with finger 1. play() waits
 * until the tile's time has used up the walker's patience, lets choose() score the neighbours,
 * then holds the stick towards the target until it is reached. Target and patience stay in walks_
 * between calls, one entry for each finger.
 */
#include "tools/rig/player.h"

#include "games/brokentiles/game.h"
#include "games/brokentiles/players.h"
#include "games/brokentiles/tile.h"

namespace vantorel::BrokenTile {
namespace {

/// Each person stays on a tile for a while, then steps to the freshest whole tile beside it, away
/// from the snow. Now and then one dawdles too long, or steps without looking.
class IceWalker : public Player {
public:
    using Player::Player;

    void act() override {
        const auto& match = BrokenTile_TileGenerator::instance;
        if (!match || BrokenTile_TileGenerator::tilesArray.empty()) return;
        play(*match->player1, 0);
        if (mode == Mode::Two) play(*match->player2, 1);
    }

private:
    static constexpr float kArrived = 0.25f;
    static constexpr float kCarelessness = 0.06f;
    static constexpr float kDawdling = 0.04f;
    /// The time on a tile at which a watchful person steps off it, and one who has looked away.
    static constexpr float kAlarm = 3;
    static constexpr float kNeverLooks = 100;

    struct Walk {
        Ref<BrokenTile_Tile> target;
        float patience = 1;
    };

    void play(const BrokenTile_Player& player, int finger) {
        Walk& walk = walks_[static_cast<std::size_t>(finger)];
        const Object& stick = player.fixedJoystick->object();
        if (!player.canStart || BrokenTile_TileGenerator::roundComplete || !stick.active()) {
            // While the player cannot move, the plan is dropped and the finger lifted, so a new
            // round does not open with a walk to a tile chosen in the last one.
            walk.target = {};
            walk.patience = dice.real(0.3f, 1.2f);
            if (rig.finger(finger)) rig.lift(finger);
            return;
        }
        const BrokenTile_Tile* here = player.currentTile.get();
        // A tile that shakes is left at once, whatever the plan was.
        const bool shaking = here && here->timeOnTile >= kAlarm;
        // A tile keeps its time between visits, so patience measures wear and not the length of
        // this stay: with a patience of 2, a tile entered at 1.8 is left after about 0.2 s. The
        // alarm at 3 caps a longer patience and comes before the shake at 3.5.
        if (!walk.target && here && (here->timeOnTile >= walk.patience || shaking))
            walk.target = choose(*here, player);
        if (!walk.target) return;

        const Vec2 way = walk.target->object().position() - player.object().position();
        // Tested before the direction is normalized, which therefore starts from a vector at least
        // 0.25 long.
        if (length(way) < kArrived) {
            walk.target = {};
            walk.patience = dice.chance(kDawdling) ? kNeverLooks : dice.real(0.3f, 2.4f);
            rig.lift(finger);
            return;
        }
        rig.touch(finger,
                  screenPoint(stick) + normalized(way) * player.fixedJoystick->range * 0.9f);
    }

    BrokenTile_Tile* choose(const BrokenTile_Tile& here, const BrokenTile_Player& player) {
        const auto& match = *BrokenTile_TileGenerator::instance;
        const BrokenTile_Tile* rival = match.opponentOf(player).currentTile.get();
        BrokenTile_Tile* best = nullptr;
        float bestScore = 1e9f;
        // Rolled once for the whole choice, so that all neighbours are compared on the same scale.
        const bool careless = dice.chance(kCarelessness);
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                const int x = here.xPos + dx;
                const int y = here.yPos + dy;
                if ((dx == 0 && dy == 0) || x < 0 || y < 0 || x >= match.width || y >= match.height)
                    continue;
                BrokenTile_Tile* tile =
                    BrokenTile_TileGenerator::tilesArray[static_cast<std::size_t>(x)]
                                                        [static_cast<std::size_t>(y)]
                                                            .get();
                if (!tile) continue;
                // isBroken would not do here: it is set when a player falls through, while a tile
                // that breaks empty just turns transparent.
                const bool hole = tile->thisSprite->colour.a < 0.5f;
                const bool edge = x == 0 || y == 0 || x == match.width - 1 || y == match.height - 1;
                // The lowest score wins. A fresh inner tile gets 0 to 1.2 and a fresh edge tile
                // 0.8 to 2, so the edge is still taken now and then. A hole's 100 makes it a last
                // resort. The rival's own tile and those one straight step from it cost 1.5 more;
                // a diagonal step is a distance of 2 and costs nothing.
                float score = tile->timeOnTile +
                              0.6f * static_cast<float>(tile->playerOnTileCount) +
                              (edge ? 0.8f : 0) + (hole ? 100 : 0) + dice.real(0, 1.2f) +
                              (rival && tile->CalculateManhattanDistance(*rival) <= 1 ? 1.5f : 0);
                // Wear, edges and holes no longer count, so this step can lead straight into a
                // hole.
                if (careless) score = dice.real(0, 1);
                if (score < bestScore) {
                    bestScore = score;
                    best = tile;
                }
            }
        }
        return best;
    }

    std::array<Walk, 2> walks_{};
};

const Enlisted<IceWalker> kScript({.game = kGame.name});

} // namespace
} // namespace vantorel::BrokenTile
