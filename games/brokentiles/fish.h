#pragma once

#include "shell/shell.h"

// Fish swim to and fro in the water under the ice, seen through the gaps and the holes.
namespace vantorel::BrokenTile {

struct FishSpawnerOptions {
    Template fish;
    float spawnInterval = 2;
    int maxFishCount = 3;
};

class FishMovementManager : public With<FishSpawnerOptions> {
public:
    float timer = 0;
    std::vector<Ref<Object>> activeFish;
    bool spawnFishBool = false;

    void MakeTrue() { spawnFishBool = true; }

    void onFrame() override;
    void onDestroy() override { activeFish.clear(); }
};

struct FishOptions {
    /// Units a second.
    float speed = 5;
    float lifespan = 10;
    float fishWidth = 1;
    /// The visible fish, turned round to swim right.
    Ref<Object> fishBody;
};

class FishMovement : public With<FishOptions> {
public:
    Signal<> OnFishDestroyed;
    /// +1 to the right, -1 to the left.
    float direction = 1;
    /// The world point of the screen's top right corner, from the camera.
    Vec2 screenBounds{};

    void onEnable() override;
    void onFrame() override;
    void onDestroy() override { OnFishDestroyed.emit(); }

private:
    bool beyondScreen() const;
};

} // namespace vantorel::BrokenTile
