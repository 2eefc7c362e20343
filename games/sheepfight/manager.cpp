/*
 * Holds the state of one match and tells the rest of the game which way each lane is being pushed.
 * Scores and weights are reset at creation and again at start, and the two weight arrays are
 * compared lane by lane. Listeners are kept under their event, and the lists are pruned after a
 * scene load for as long as the manager is enabled.
 */
#include "games/sheepfight/manager.h"

namespace vantorel::sheepfight {

std::string_view nameOf(Difulty level) {
    switch (level) {
    case Difulty::Easy: return "Easy";
    case Difulty::Normal: return "Normal";
    case Difulty::Hard: return "Hard";
    }
    return "";
}

void GameManager_SheepFight::onCreate() {
    logInfo("Sheep fight manager in {}", scene().name());
    ResetGame();
}

void GameManager_SheepFight::onEnable() {
    scene().loaded.connect(*this, [this] { OnSceneLoaded(); });
}

void GameManager_SheepFight::onDisable() { scene().loaded.disconnect(*this); }

void GameManager_SheepFight::onStart() {
    ResetGame();
    currentSeed = random().below(std::numeric_limits<int>::max());
    AddListener(EVENT_TYPE::GAMEOVER, *this);
}

void GameManager_SheepFight::ResetGame() {
    wScore = bScore = MAX_SCORE;
    bWeights.fill(0);
    wWeights.fill(0);
    connected_ = false;
    balanceOK = false;
}

int GameManager_SheepFight::LaneDirection(int laneIndex) const {
    const auto lane = static_cast<std::size_t>(laneIndex);
    // Both tests are strict, so equal weights, two empty lanes included, fall through to 0. White
    // 20 against black 30 gives -1. A lane outside 0 to 4 makes at() throw.
    if (wWeights.at(lane) < bWeights.at(lane)) return -1;
    if (bWeights.at(lane) < wWeights.at(lane)) return 1;
    return 0;
}

void GameManager_SheepFight::AddListener(EVENT_TYPE eventType, IListener& listener) {
    auto* component = dynamic_cast<Component*>(&listener);
    // A listener that is not also a component is ignored, since there is no handle by which to
    // tell later whether it has gone.
    if (component) listeners_[eventType].emplace_back(*component, &listener);
}

void GameManager_SheepFight::RemoveEvent(EVENT_TYPE eventType) { listeners_.erase(eventType); }

void GameManager_SheepFight::RemoveRedundancies() {
    for (auto entry = listeners_.begin(); entry != listeners_.end();) {
        std::erase_if(entry->second, [](const auto& listener) { return !listener.first; });
        // erase already returns the next entry, so the loop head does not advance.
        entry = entry->second.empty() ? listeners_.erase(entry) : std::next(entry);
    }
}

int GameManager_SheepFight::listenersOf(EVENT_TYPE eventType) const {
    const auto found = listeners_.find(eventType);
    return found == listeners_.end() ? 0 : static_cast<int>(found->second.size());
}

} // namespace vantorel::sheepfight
