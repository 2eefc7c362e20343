#pragma once

#include "games/soccer/match.h"

namespace vantorel::soccer {

struct GoalkeeperOptions {
    bool isGoalkeeper = false;
    float moveSpeed = 1.2f;
    double startDelay = 3;
    /// A hint that the keeper can be dragged. There need not be one.
    Ref<Object> penaltyHelperArrow;
};

/// Keeps goal against penalties: blue's keeper patrols and red's is dragged. It switches itself off
/// at the start, and a match leaves it so: there a keeper plays like any other disc.
class GoalKeeperController : public With<GoalkeeperOptions> {
public:
    /// A place in front of blue's goal, on the other side of the middle from `from`.
    static Vec2 getNewDestination(Vec2 from);

    void onStart() override;
    void onFrame() override;

private:
    Routine patrol();
    void followFinger();

    bool canMove = false;
    /// The keeper has been dragged, so the hint has done its work.
    bool showOnceFlag = false;
};

} // namespace vantorel::soccer
