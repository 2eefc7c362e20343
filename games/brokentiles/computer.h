#pragma once

#include "games/brokentiles/match.h"

namespace vantorel::BrokenTile {

/// Walks blue for the computer: every half second it picks a tile by its level and heads
/// straight for it, moving its object rather than its body.
class BrokenTile_AIPlayer : public Component {
public:
    static inline Ref<BrokenTile_AIPlayer> instance;
    /// Off between rounds: the choosing waits while it is clear.
    static inline bool canContinue = false;
    static constexpr float kWalkingSpeed = 2.1f;

    Ref<BrokenTile_Player> player;
    Ref<BrokenTile_Tile> nextTile;
    Ref<BrokenTile_Tile> currentTile;
    /// Units a second.
    float moveSpeed = 2;
    Ref<Body> rb;
    /// The tiles it has set out from this round.
    std::vector<Ref<BrokenTile_Tile>> path;
    int boardHeight = 10;
    int boardWidth = 6;
    Ref<Animator> animator;
    bool isMoving = false;
    bool firstTime = false;

    /// Any tile not yet set out from, at random.
    BrokenTile_Tile* GetLessRandomTile();
    /// The neighbour with the least time on it, and then the nearest to red.
    BrokenTile_Tile* GetBestTile();
    /// The best neighbour if it is safe, otherwise one at random.
    BrokenTile_Tile* GetAdaptiveTileSelection();
    /// The eight cells round one, from the bottom left; null outside the board.
    std::array<BrokenTile_Tile*, 8> GetAdjacentTiles(int x, int y) const;
    /// Fresh enough, and off the outer ring.
    bool IsTileSafe(const BrokenTile_Tile& tile) const;
    static bool IsWithinGrid(int x, int y);
    void CleanMess();

    void onStart() override;
    void onEnable() override;
    void onDisable() override;
    void onPhysicsStep() override;

private:
    Routine GenerateRandomPath(Ref<BrokenTile_Tile> startingTile);
    BrokenTile_Tile* chooseByLevel();
};

} // namespace vantorel::BrokenTile
