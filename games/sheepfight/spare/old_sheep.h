#pragma once

#include "games/sheepfight/sheep.h"

namespace vantorel::sheepfight {

/// The velocity of a pushing group in a lane: a third of a unit a second, the way of the side that
/// pushes harder.
Vec2 LaneVelocity(const GameManager_SheepFight& match, int laneIndex);

struct OldSheepValues {
    int weight = 10;
    int point = 1;
    float vel = 0.5f;
    int direction = 1;
    Template pushEffect;
    Ref<Animator> animator;
};

/// A sheep that the solver moves: it walks until something is right ahead of it, and pushes by
/// taking its lane's velocity when it runs into another.
class SheepOld_SheepFight : public With<OldSheepValues> {
public:
    bool isMoving = false;
    bool isIncubating = true;
    int laneIndex = 0;
    bool isPushing = false;
    int collisionCount = 0;
    float offset = 0;

    void BeSpawned(int lane);
    bool IsCollidingVertically() const;

    void onStart() override;
    void onFrame() override;
    void onContactEnter(const Contact& contact) override;
    void onTriggerEnter(Collider& other) override;

private:
    Ref<Body> body;
};

/// Waits a second at a time, for ever.
class BlockNumber_SheepFight : public Component {
public:
    void onStart() override { start(tick()); }

private:
    static Routine tick() {
        while (true) co_await seconds(1);
    }
};

/// Marks a place for black's sheep by number.
class BlackPostionindex_SheepFight : public Component {
public:
    int index = 0;
};

} // namespace vantorel::sheepfight
