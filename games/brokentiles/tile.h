#pragma once

#include "games/brokentiles/match.h"

namespace vantorel::BrokenTile {

/// The time on a tile, from its first tick, at which it breaks.
inline constexpr float kBreakingTime = 4;

struct TileOptions {
    /// Puffs of snow when a player steps on.
    Ref<Particles> tileParticles;
    Colour lightBlueColor = kWhite;
    Colour BlueColor = kWhite;
    /// Whole, cracked and split.
    std::string normalTile;
    std::string semiBreak;
    std::string tileBreak;
    Ref<Sprite> thisSprite;
    Ref<AudioSource> iceCrack;
};

/// A tile of ice. Standing on it runs its timer: it cracks, splits, shakes and breaks, and a
/// player standing on it then falls through. Time spent on it is kept when a player steps off.
class BrokenTile_Tile : public With<TileOptions> {
public:
    static constexpr Colour defaultColor = kWhite;

    int xPos = 0;
    int yPos = 0;
    /// A player fell through it this round.
    bool isBroken = false;
    bool timerRunning = false;
    /// Seconds stood on it since the last reset, counted in tenths.
    float timeOnTile = 0;
    /// Entries since the last reset.
    int playerOnTileCount = 0;
    float timeThreshold = kBreakingTime;
    bool hasShaken = false;
    bool playerOnTile = false;

    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    /// Round boundary: whole again.
    void Reset();
    /// The round result of a break under `p`.
    void OnTimeThresholdReached(BrokenTile_Player& p);

    void SetPosition(int x, int y) {
        xPos = x;
        yPos = y;
    }
    int CalculateManhattanDistance(const BrokenTile_Tile& other) const {
        return std::abs(xPos - other.xPos) + std::abs(yPos - other.yPos);
    }
    bool IsClosestToLeftBorder(const BrokenTile_Tile& left, const BrokenTile_Tile& right) const {
        return std::abs(xPos - left.xPos - 1) < std::abs(xPos - right.xPos - 1);
    }
    void CleanMess();
    /// Whose entry the running timer belongs to.
    const Ref<BrokenTile_Player>& timerOwner() const { return owner_; }

private:
    Routine breakingTimer(Ref<BrokenTile_Player> player);
    /// One tick of the timer; false once it has broken the tile.
    bool tick();
    Routine fall(Ref<BrokenTile_Player> loser);
    void startTimer(BrokenTile_Player& player);
    void stopTimer();

    Task timer_;
    bool timerEverStarted_ = false;
    Ref<BrokenTile_Player> owner_;
    /// Those standing on it now, in the order they stepped on.
    std::vector<Ref<BrokenTile_Player>> standing_;
};

} // namespace vantorel::BrokenTile
