/*
 * Turns presses on the lanes into sheep and keeps each side's queue, cooldown and icons in step.
 * Play() fills the queues; a press goes through SpawnLane() to PrepareSheep(), which puts the
 * front kind down, waits out the cooldown and sets it walking, and then NextTurn() or
 * BlackNextTurn() drops that kind and starts the cooldown again. Against the computer black's
 * queue stays empty, and its sends run as routines that the game UI supplies. GAMEOVER stops the
 * routines, and with them the wait of a sheep not yet walking.
 */
#include "games/sheepfight/controller.h"

#include "games/sheepfight/screen.h"

namespace vantorel::sheepfight {
namespace {

constexpr double kLaneEffectSeconds = 0.15;

/// The computer's first send counts from the start of the match, and later ones from the send
/// before, by level.
constexpr std::array kFirstSendSeconds{5.0f, 4.0f, 0.0f};
constexpr std::array kSendSeconds{8.0f, 6.0f, 1.0f};

// The level's number is the index, so the enum's values have to stay within 0 to 2; at() throws
// beyond that.
float byLevel(const std::array<float, 3>& seconds) {
    return seconds.at(static_cast<std::size_t>(GameManager_SheepFight::Modes));
}

} // namespace

void GameController_SheepFight::onStart() {
    GameManager_SheepFight& match = GameManager_SheepFight::Instance();
    maxCooldown = match.maxCooldown;
    match.AddListener(EVENT_TYPE::GAMEOVER, *this);
    Play();
}

void GameController_SheepFight::Play() {
    isPlaying = isReady = true;
    coolDown = 0;
    rand = random().fork();
    sheeps.clear();
    for (int i = 0; i < kQueueLength; ++i) sheeps.push_back(rand.below(kKinds));
    UpdateIcons();
    if (!locaplayer) {
        // Black's icons are blanked before startSend(), which lights the first of them again; the
        // other order would hide the kind about to come.
        BackUpdateIcons();
        startSend(sheeps.front(), byLevel(kFirstSendSeconds));
        return;
    }
    isBlackReady = true;
    BlackcoolDown = 0;
    Blacksheeps.clear();
    for (int i = 0; i < kQueueLength; ++i) Blacksheeps.push_back(rand.below(kKinds));
    BackUpdateIcons();
}

void GameController_SheepFight::startSend(int sheepIndex, float wait) {
    icons.at(kShownKinds)->SwitchSheep(sheepIndex);
    start(gameUI->SendBot(sheepIndex, wait));
}

void GameController_SheepFight::onFrame() {
    const GameManager_SheepFight& match = GameManager_SheepFight::Instance();
    // Nothing in this method clears isreaded: a send starts on each frame that finds it set.
    if (match.isreaded && !locaplayer && !gameOver) {
        startSend(match.NExtBlackSheep, byLevel(kSendSeconds));
    }
    if (!isPlaying) return;
    runCooldown(coolDown, isReady);
    if (locaplayer) runCooldown(BlackcoolDown, isBlackReady);
}

// The count stops at 0 so that PrepareSheep() gets no negative wait. The ready flag only ends the
// count; a press is taken whether it is set or not.
void GameController_SheepFight::runCooldown(float& cooldown, bool& ready) {
    if (ready) return;
    cooldown -= clock().delta();
    if (cooldown > 0) return;
    cooldown = 0;
    ready = true;
    logInfo("SheepLoaded");
}

void GameController_SheepFight::show(int firstIcon, const std::deque<int>& queue) {
    for (int i = 0; i < kShownKinds; ++i) {
        SheepIcon_SheepFight& shown = *icons.at(static_cast<std::size_t>(firstIcon + i));
        if (i < std::ssize(queue)) {
            shown.SwitchSheep(queue[static_cast<std::size_t>(i)]);
        } else {
            shown.Empty();
        }
    }
}

void GameController_SheepFight::UpdateIcons() { show(0, sheeps); }

void GameController_SheepFight::BackUpdateIcons() { show(kShownKinds, Blacksheeps); }

// A side whose queue can no longer show three kinds sends nothing more; against the computer,
// black's queue is empty.
bool GameController_SheepFight::SpawnLane(int laneIndex, bool black) {
    const std::deque<int>& queue = black ? Blacksheeps : sheeps;
    // From 200 kinds, 198 can be sent: the last goes while three are left, and the final two stay
    // in the strip.
    if (std::ssize(queue) < kShownKinds) return false;
    start(PrepareSheep(queue.front(), laneIndex, black));
    return true;
}

Routine GameController_SheepFight::PrepareSheep(int sheepIndex, int laneIndex, bool black) {
    // Black's areas come after white's five: area 7 is black's lane 2.
    const int lane = black ? laneIndex - kLanes : laneIndex;
    Object& spawnPoint =
        *(black ? bSpawnPositions : wSpawnPositions).at(static_cast<std::size_t>(lane));
    Ref<Sheep_SheepFight>& waiting = black ? CurentBlackSheep : currentSheep;
    // A second press while a sheep waits only moves it to the other lane.
    if (waiting) {
        waiting->object().setPosition(spawnPoint.position());
        waiting->laneIndex = lane;
        if (!black) storeine = lane;
        co_return;
    }
    logInfo("{}", lane);
    logInfo("preparing");
    const Template& kind =
        (black ? blackSheeps : whiteSheeps).at(static_cast<std::size_t>(sheepIndex));
    const Ref<Sheep_SheepFight> sheep = spawnPoint.spawn(kind).get<Sheep_SheepFight>();
    sheep->laneIndex = lane;
    // Set before the wait, so a second press meanwhile finds this sheep and moves it instead of
    // spawning another.
    waiting = sheep;
    // The wait is whatever cooldown is left at the press: with 5 in all and 2 already run, the
    // sheep stands for 3 seconds.
    co_await seconds(black ? BlackcoolDown : coolDown);
    // The sheep may have gone during the wait, hence the check, and its lane may have changed, so
    // it is read again here. The turn passes either way.
    if (sheep) sheep->BeSpawned(sheep->laneIndex);
    if (black) {
        BlackNextTurn();
    } else {
        NextTurn();
    }
}

// The kind is dropped before the icons are redrawn, so they show the new front. Emptying
// currentSheep lets the next press spawn again.
void GameController_SheepFight::NextTurn() {
    if (!sheeps.empty()) sheeps.pop_front();
    UpdateIcons();
    currentSheep = {};
    ResetCooldown();
}

void GameController_SheepFight::BlackNextTurn() {
    if (!Blacksheeps.empty()) Blacksheeps.pop_front();
    BackUpdateIcons();
    CurentBlackSheep = {};
    BlackResetCooldown();
}

void GameController_SheepFight::ResetCooldown() {
    isReady = false;
    coolDown = maxCooldown;
}

void GameController_SheepFight::BlackResetCooldown() {
    isBlackReady = false;
    BlackcoolDown = maxCooldown;
}

void GameController_SheepFight::SpawnBlackSheep(int sheepIdx, int laneIdx) {
    logInfo("Black Sheep Spawning  sheepIndex{} line index{}", sheepIdx, laneIdx);
    SpawnSheeps(false, sheepIdx, laneIdx);
}

// Bypasses queue and cooldown. Lanes are 0 to 4 for both colours here, unlike the areas that
// SpawnLane() takes.
Sheep_SheepFight& GameController_SheepFight::SpawnSheeps(bool isWhite, int sheepIndex,
                                                         int laneIndex) {
    const auto lane = static_cast<std::size_t>(laneIndex);
    Object& spawnPoint = *(isWhite ? wSpawnPositions : bSpawnPositions).at(lane);
    const Template& kind =
        (isWhite ? whiteSheeps : blackSheeps).at(static_cast<std::size_t>(sheepIndex));
    Sheep_SheepFight& sheep = spawnPoint.spawn(kind).get<Sheep_SheepFight>();
    sheep.BeSpawned(laneIndex);
    if (isWhite) logInfo("spawned");
    return sheep;
}

void GameController_SheepFight::GameOver() {
    isPlaying = false;
    stopRoutines();
}

void GameController_SheepFight::OnEvent(EVENT_TYPE eventType, Component& /*sender*/,
                                        std::any /*param*/) {
    if (eventType == EVENT_TYPE::GAMEOVER) GameOver();
}

// Only the kinds that there are templates for.
void GameController_SheepFight::AddNewSheep() { sheeps.push_back(rand.below(kKinds)); }

Routine GameController_SheepFight::MockBlackSheepSpawn() {
    Random dice = random().fork();
    while (true) {
        const int kind = dice.below(kKinds);
        SpawnSheeps(false, kind, dice.below(kLanes));
        icons.at(kShownKinds)->SwitchSheep(kind);
        co_await seconds(maxCooldown);
    }
}

void Lane_SheepFight::onPress(const Touch& /*touch*/) {
    if (!gameController || !gameController->isPlaying) return;
    // A press that sends nothing shows nothing.
    if (gameController->SpawnLane(index, isblack) && laneEffect) {
        destroy(object().spawn(laneEffect), kLaneEffectSeconds);
    }
}

void SheepIcon_SheepFight::onStart() {
    cooldown = progress = GameManager_SheepFight::Instance().maxCooldown;
}

void SheepIcon_SheepFight::onFrame() {
    if (!LoadingBar) return;
    if (!isActive) {
        LoadingBar->filled = 0;
        return;
    }
    if (progress < cooldown) progress += clock().delta();
    LoadingBar->filled = std::min(1.0f, progress / cooldown);
}

void SheepIcon_SheepFight::SwitchSheep(int idx) {
    // An index without a picture leaves the icon as it was. A valid one also restarts its loading
    // bar, even when the kind is the same.
    if (idx < 0 || idx >= std::ssize(sheeps)) return;
    icon->object().setActive(true);
    icon->picture = sheeps.at(static_cast<std::size_t>(idx));
    progress = 0;
}

void SheepIcon_SheepFight::Empty() { icon->object().setActive(false); }

void StartGameCountDown_SheepBattle::onFrame() {
    // The flag makes the lanes open once, on the first frame that finds the countdown over.
    if (gameStarted || !Timer_Counter::instance || !Timer_Counter::instance->GameStart) return;
    gameStarted = true;
    for (const Ref<Object>& area : lane) {
        if (area) area->setActive(true);
    }
}

} // namespace vantorel::sheepfight
