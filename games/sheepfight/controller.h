#pragma once

#include <deque>

#include "games/sheepfight/sheep.h"

namespace vantorel::sheepfight {

class GameUI_SheepFight;
class SheepIcon_SheepFight;

/// Each side's queue holds this many kinds at the start, and is never refilled.
inline constexpr int kQueueLength = 200;
/// A side shows its next three kinds, and sends only while it has three to show.
inline constexpr int kShownKinds = 3;
inline constexpr int kKinds = 3;

struct ControllerValues {
    /// A second person plays black.
    bool locaplayer = false;
    Ref<GameUI_SheepFight> gameUI;
    /// Templates by kind, 0 to 2.
    std::array<Template, kKinds> whiteSheeps;
    std::array<Template, kKinds> blackSheeps;
    /// The starts of the lanes, at the bottom and at the top.
    std::array<Ref<Object>, kLanes> wSpawnPositions;
    std::array<Ref<Object>, kLanes> bSpawnPositions;
    /// White's next three kinds, then black's.
    std::array<Ref<SheepIcon_SheepFight>, 2 * kShownKinds> icons;
};

/// Sends the sheep. Each side has a queue of kinds; a press puts the next one down at the start of
/// a lane, where it waits out its side's cooldown and then walks. Against the computer, black's
/// sheep come from its sends instead.
class GameController_SheepFight : public With<ControllerValues>, public IListener {
public:
    float coolDown = 0;
    float BlackcoolDown = 0;
    bool isPlaying = false;
    bool isReady = false;
    bool isBlackReady = false;
    std::deque<int> sheeps;
    std::deque<int> Blacksheeps;
    float maxCooldown = 5;
    Ref<Sheep_SheepFight> currentSheep;
    Ref<Sheep_SheepFight> CurentBlackSheep;
    /// The computer sends no more: the match is over.
    bool gameOver = false;
    int storeine = 0;

    void Play();
    void UpdateIcons();
    void BackUpdateIcons();
    /// A press on lane area `laneIndex`: white's are 0 to 4, black's 5 to 9. False if the side has
    /// no sheep to send.
    bool SpawnLane(int laneIndex, bool black);
    void NextTurn();
    void BlackNextTurn();
    void ResetCooldown();
    void BlackResetCooldown();
    /// The computer's sheep, which walks at once.
    void SpawnBlackSheep(int sheepIdx, int laneIdx);
    Sheep_SheepFight& SpawnSheeps(bool isWhite, int sheepIndex, int laneIndex);
    void GameOver();
    void AddNewSheep();

    void OnEvent(EVENT_TYPE eventType, Component& sender, std::any param) override;

    void onStart() override;
    void onFrame() override;

private:
    Routine PrepareSheep(int sheepIndex, int laneIndex, bool black);
    Routine MockBlackSheepSpawn();
    /// The computer sends this kind after `wait`; black's strip shows it until then.
    void startSend(int sheepIndex, float wait);
    void show(int firstIcon, const std::deque<int>& queue);
    void runCooldown(float& cooldown, bool& ready);

    Random rand{0};
};

struct LaneValues {
    Ref<GameController_SheepFight> gameController;
    /// Flashes on the lane where it is pressed.
    Template laneEffect;
    int index = 0;
    bool isblack = false;
};

/// Where a side presses to send its next sheep into a lane.
class Lane_SheepFight : public With<LaneValues> {
public:
    void onPress(const Touch& touch) override;
};

struct IconValues {
    /// Fills as the cooldown runs.
    Ref<Sprite> LoadingBar;
    /// Pictures by kind.
    std::array<std::string, kKinds> sheeps;
    Ref<Sprite> icon;
    /// This icon shows the cooldown.
    bool isActive = false;
    bool isBlack = false;
};

/// One of a side's next three sheep.
class SheepIcon_SheepFight : public With<IconValues> {
public:
    float cooldown = 5;
    float progress = 5;

    void SwitchSheep(int idx);
    /// Nothing more in the queue for this place.
    void Empty();
    void ResetCooldown() { progress = 0; }

    void onStart() override;
    void onFrame() override;
};

struct StartValues {
    /// The ten lane areas, which cannot be pressed before the start.
    std::array<Ref<Object>, kLaneAreas> lane;
};

/// Opens the lanes once the start countdown is over.
class StartGameCountDown_SheepBattle : public With<StartValues> {
public:
    bool gameStarted = false;

    void onStart() override { gameStarted = false; }
    void onFrame() override;
};

} // namespace vantorel::sheepfight
