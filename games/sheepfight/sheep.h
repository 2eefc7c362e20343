#pragma once

#include "games/sheepfight/manager.h"

namespace vantorel::sheepfight {

inline const Tag kSheepTag{"Sheep"};
inline const Tag kFinishTag{"Finish"};
inline const Tag kSpawnTag{"spawnPos"};
inline const Tag kSheepSoundTag{"SheepSound"};
inline const Tag kCollideSoundTag{"CollideSound"};
inline const Tag kScoredSoundTag{"ScoredSound"};
/// The layer of the sheep, the only thing that a sheep looks ahead for.
inline constexpr int kSheepLayer = 3;
/// The speed of every pushing sheep, in units a second.
inline constexpr float kPushSpeed = 0.3f;

class CheckSheep;

struct SheepValues {
    Ref<CheckSheep> checkSheep;
    int weight = 10;
    int point = 1;
    /// Units a second.
    float vel = 0.5f;
    /// +1 walks up the screen, -1 down, and 0 stands.
    int direction = 1;
    bool isWhite = true;
    /// Shown for a moment where a white sheep meets a black one.
    Template pushEffect;
    /// The picture, which turns see-through while the sheep waits.
    Ref<Sprite> look;
    Ref<Animator> animator;
};

/// One sheep. It waits at the start of its lane, walks until it meets another sheep, then pushes
/// with the rest of its lane until it leaves the field at either end.
class Sheep_SheepFight : public With<SheepValues>, public IListener {
public:
    int laneIndex = 0;
    bool isPushing = false;
    bool isIncubating = false;
    bool isMoving = false;
    /// Its weight is in its side's lane weight. A sheep is counted once, by the first meeting
    /// that finds it uncounted, and taken out again only if it was counted.
    bool counted = false;
    float rayLength = 0;

    /// It sets off along its lane.
    void BeSpawned(int lane);
    void GameOver();
    /// Looks ahead for a sheep, and starts pushing when it meets one.
    void CheckCollision();
    void AdjustVelocity();

    void OnEvent(EVENT_TYPE eventType, Component& sender, std::any param) override;

    void onCreate() override;
    void onLateFrame() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override { touchedWhileWaiting(other); }

private:
    void meet(Sheep_SheepFight& other);
    void cross(const Object& finish);
    void touchedWhileWaiting(const Collider& other);
    void setSeeThrough(bool seeThrough);

    Ref<AudioSource> sheepSound;
    Ref<AudioSource> collideSound;
    Ref<AudioSource> scoredSound;
};

struct CheckSheepValues {
    /// The lane area whose collider takes the presses for this lane's start.
    Ref<Object> lane;
};

/// The start of a lane. While a sheep stands in it, presses on the lane are switched off, so that
/// a new sheep is never put down on top of one.
class CheckSheep : public With<CheckSheepValues> {
public:
    static inline Ref<CheckSheep> instance;

    bool isBlocked = false;
    /// The sheep inside the area now.
    int sheeps_cheked = 0;

    void onCreate() override {
        if (!instance) instance = *this;
    }
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    /// A sheep that is hidden or destroyed inside the area says nothing of leaving, so the count is
    /// taken again from what is really there.
    void onFrame() override;

private:
    void recompute();
    int sheepInside() const;
};

} // namespace vantorel::sheepfight
