/*
 * Runs a match from its first map to the return to the hub. The start shuffles the map indices and
 * spawns the first map; onLateFrame then watches allstate until one side has no country left, and
 * EndRound scores and starts either the next round or the result as a timed routine. An empty
 * allstate marks the gap between rounds: EndRound clears it and ShuffleAndInstantiateCountry fills
 * it again, so the end check and the slider do nothing in between.
 */
#include "games/conquest/match.h"

#include "games/conquest/menus.h"

namespace vantorel::conquest {
namespace {

/// From the end of a round to the map's going, and from then to the next map.
constexpr double kRoundPause = 2;
constexpr double kBannerSeconds = 2;
/// From the deciding round to the result, and from the match sound to the hub.
constexpr double kResultDelay = 2;
constexpr double kSoundLead = 0.2;
constexpr float kHubDelay = 2;
constexpr double kSliderSeconds = 2;
/// Rounds a side must win.
constexpr int kRoundsToWin = 2;

} // namespace

void GameManager::onCreate() { claim(instance, *this); }

void GameManager::onStart() {
    // The order must be filled first: drawing from an empty list only logs an error and brings no
    // map.
    InitializeCountryOrder();
    ShuffleAndInstantiateCountry();
    if (const Ref<Gamestart>& holder = Gamestart::instance) GameMode = holder->mode;
    progressSliderObj->setActive(false);
    roundstarter->setActive(false);
}

void GameManager::InitializeCountryOrder() {
    countryOrder.clear();
    for (int index = 0; index < std::ssize(country); ++index) countryOrder.push_back(index);
    ShuffleList(countryOrder);
}

void GameManager::ShuffleAndInstantiateCountry() {
    if (countryOrder.empty()) {
        logError("Country order list is not initialized. Please call InitializeCountryOrder() "
                 "before shuffling.");
        return;
    }
    // Taking the index off the list keeps it from being drawn twice: from 2, 0, 1 this round takes
    // 2 and leaves 0, 1.
    const int index = countryOrder.front();
    countryOrder.erase(countryOrder.begin());
    Object& map = GetCountryFromPool(index);
    countryobj = map;
    allstate.clear();
    const std::vector<Object*> parts = map.children();
    // The last child is the map's Bot. The test is i + 1 < size because size - 1 would wrap round
    // for a map without children.
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
        // The type is qualified because the member country, the list of templates, hides its name
        // here.
        if (auto* found = parts[i]->find<conquest::country>()) allstate.emplace_back(*found);
    }
}

Object& GameManager::GetCountryFromPool(int index) {
    while (!countryPool.empty()) {
        const Ref<Object> pooled = countryPool.front();
        countryPool.pop_front();
        if (!pooled) continue;
        pooled->setActive(true);
        return *pooled;
    }
    return scene().spawn(country.at(static_cast<std::size_t>(index)), {.name = "Map"});
}

void GameManager::ReturnCountryToPool(Object& map) {
    map.setActive(false);
    countryPool.emplace_back(map);
}

void GameManager::UpdateSliderValue() {
    // After a round's end the map is no longer counted, and there is nothing to show.
    if (allstate.empty() || !sliderProgress) return;
    // With one country each on a map of eight, the share is 2 / 8 = 0.25.
    const float share = static_cast<float>(redownedcountry + blueownedcountry) /
                        static_cast<float>(allstate.size());
    // The tween runs on after this call, so it keeps its own Ref and tests it at each step in case
    // the slider has gone.
    const Ref<Slider> slider = sliderProgress;
    tweenValue(object(), slider->value(), share, kSliderSeconds, [slider](float value) {
        if (slider) slider->setValue(value);
    });
}

void GameManager::onLateFrame() {
    if (gameover || armyAbout(false) || armyAbout(true)) return;
    bool anyRed = false;
    bool anyBlue = false;
    for (const Ref<conquest::country>& land : allstate) {
        if (!land) continue;
        anyRed = anyRed || land->red;
        anyBlue = anyBlue || land->blue;
    }
    if (anyRed && !anyBlue) EndRound(true);
    if (anyBlue && !anyRed) EndRound(false);
}

void GameManager::EndRound(bool isRedWinner) {
    // Without this the next frame would find the same winner and score the round again.
    allstate.clear();
    int& score = isRedWinner ? redScore : bluescore;
    ++score;
    kit::showScore(*(isRedWinner ? redscoreText : bluescoretext), score);
    GameNewLevel();
}

void GameManager::GameNewLevel() {
    // Each round gives one point, so a match takes at most three rounds and three entries of
    // countryOrder.
    if (bluescore >= kRoundsToWin || redScore >= kRoundsToWin) {
        start(GameOvers());
    } else {
        // Raised before the banner is written: after the first round GameLevel is 1 and the label
        // reads "Round 2".
        ++GameLevel;
        start(WaitForroundStart());
    }
}

Routine GameManager::WaitForroundStart() {
    co_await seconds(kRoundPause);
    if (countryobj) destroy(*countryobj);
    roundstarter->setActive(true);
    for (Label* label : roundstarter->findBelow<Label>())
        label->text = fmt::format("Round {}", GameLevel + 1);
    co_await seconds(kBannerSeconds);
    roundstarter->setActive(false);
    Reset();
    ShuffleAndInstantiateCountry();
}

void GameManager::destroyLines() {
    for (const bool red : {false, true}) {
        for (const Ref<Object>& line : linesOf(red)) {
            if (line) destroy(*line);
        }
        linesOf(red).clear();
    }
}

void GameManager::Reset() {
    bluetouch = redtouch = Touch::kNone;
    // A drag held through the change of map would leave its lines behind for good.
    destroyLines();
    blueotherattack.clear();
    redotherattack.clear();
    redownedcountry = blueownedcountry = 1;
}

Routine GameManager::GameOvers() {
    // The scores cannot be equal here, since the match ends as soon as one side has 2. The hub
    // follows 2 + 0.2 + 2 = 4.2 seconds after the deciding round.
    co_await seconds(kResultDelay);
    (redScore < bluescore ? bluewin : redwin)->setActive(true);
    gamecomplete = true;
    audioSource->playOnce(*Winsclip);
    co_await seconds(kSoundLead);
    start(LoadLevelAfterDelay(kHubDelay));
}

Routine GameManager::LoadLevelAfterDelay(float time) {
    co_await seconds(time);
    ReturnToHub();
    DestroyTheGameStart();
}

void GameManager::DestroyTheGameStart() {
    // Gamestart survives scene loads, so it has to be destroyed by hand; left alive, it would make
    // the next menu's own Gamestart destroy itself.
    if (const Ref<Gamestart>& holder = Gamestart::instance) destroy(holder->object());
}

} // namespace vantorel::conquest
