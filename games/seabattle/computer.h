#pragma once

#include "games/seabattle/cell.h"

namespace vantorel::SeaBattle {

/// Chooses the computer's shots. At normal and hard it peeks at where red's ships lie.
class SeaBattle_BotBehavior : public Component {
public:
    static inline Ref<SeaBattle_BotBehavior> Instance;

    /// The cells whose row and column each level searches; empty until its first shot.
    Ref<SeaBattle_GridCell> NormalLastCell;
    Ref<SeaBattle_GridCell> HardLastCell;

    /// Fires one shot, at the level in play.
    void BotFindCell();

    void onCreate() override { Instance = this; }

private:
    /// Any cell not yet shot. Returns it, or null when there is none.
    SeaBattle_GridCell* GetRandomShootPosition();
    /// Sure hits and random shots by turns, for as long as its line holds a ship.
    void GetNormalShootPosition();
    /// Probes its line at random while much of that is open, then goes straight for the ships.
    void GetHardShootPosition();

    /// Normal's next shot is a random one.
    bool alternate = false;
};

} // namespace vantorel::SeaBattle
