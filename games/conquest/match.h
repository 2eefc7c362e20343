#pragma once

#include <deque>

#include "games/conquest/country.h"

namespace vantorel::conquest {

struct MatchPieces {
    Ref<Label> bluescoretext;
    Ref<Label> redscoreText;
    /// Shown between rounds, with the round to come on each of its labels.
    Ref<Object> roundstarter;
    /// The lines of a drag: a `Line` whose child 0 is its arrow head.
    Template blueline;
    Template Redline;
    /// Each side's marker on its countries, and the colours of its land.
    std::string blueimage;
    std::string redimage;
    Gradient Redcollor;
    Gradient BlueCollor;
    const Sound* suscfullyget = nullptr;
    const Sound* hitwithball = nullptr;
    /// The map templates. Each holds its countries as all its children but the last.
    std::vector<Template> country;
    Ref<Object> bluewin;
    Ref<Object> redwin;
    /// Follows the share of the map taken; hidden for the whole match.
    Ref<Object> progressSliderObj;
    Ref<Slider> sliderProgress;
    Ref<AudioSource> audioSource;
    const Sound* Winsclip = nullptr;
};

/// The match: rounds on maps drawn in a shuffled order, each won by the side that leaves the other
/// without a country, and the match by the first to win two.
class GameManager : public With<MatchPieces> {
public:
    static inline Ref<GameManager> instance;

    /// 0, 1 or 2: the computer's level.
    int GameMode = 0;
    int GameLevel = 0;
    int bluescore = 0;
    int redScore = 0;
    /// Each side's pending attack sources.
    std::vector<Ref<conquest::country>> blueotherattack;
    std::vector<Ref<conquest::country>> redotherattack;
    /// The lines each side is drawing.
    std::vector<Ref<Object>> bluelinelist;
    std::vector<Ref<Object>> Redlinelist;
    /// Set when a side launches a wave; cleared when the last unit of one of its groups goes.
    bool blueacrivearmy = false;
    bool redactivearmy = false;
    /// The finger that owns each side's drag.
    int bluetouch = Touch::kNone;
    int redtouch = Touch::kNone;
    int redownedcountry = 1;
    int blueownedcountry = 1;
    /// The current map's countries.
    std::vector<Ref<conquest::country>> allstate;
    /// The maps still to come, in the order they will come.
    std::vector<int> countryOrder;
    Ref<Object> countryobj;
    std::deque<Ref<Object>> countryPool;
    bool gameover = false;
    bool gamecomplete = false;

    std::vector<Ref<conquest::country>>& sourcesOf(bool red) {
        return red ? redotherattack : blueotherattack;
    }
    std::vector<Ref<Object>>& linesOf(bool red) { return red ? Redlinelist : bluelinelist; }
    int& touchOf(bool red) { return red ? redtouch : bluetouch; }
    bool& activeFlagOf(bool red) { return red ? redactivearmy : blueacrivearmy; }
    /// A side's units in flight or landing, anywhere.
    int unitsOf(bool red) const { return liveUnits_[red ? 1 : 0]; }
    void countUnit(bool red, int change) { liveUnits_[red ? 1 : 0] += change; }
    /// Whether a side's waves hold the round open: its flag counts only while it has a unit about,
    /// so that a wave that sent nothing, or groups that went at once, cannot hold it for ever.
    bool armyAbout(bool red) { return activeFlagOf(red) && unitsOf(red) > 0; }
    bool resultShown() const { return bluewin->activeSelf() || redwin->activeSelf(); }

    void InitializeCountryOrder();
    template <class T>
    static void ShuffleList(std::vector<T>& list) {
        for (int i = 0; i < std::ssize(list); ++i) {
            const int j = random().whole(i, static_cast<int>(std::ssize(list)) - 1);
            std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
        }
    }
    void ShuffleAndInstantiateCountry();
    Object& GetCountryFromPool(int index);
    void ReturnCountryToPool(Object& map);
    void UpdateSliderValue();
    void EndRound(bool isRedWinner);
    void GameNewLevel();
    void Reset();
    /// The exit button's second task: the menu's choice goes with the match.
    static void DestroyTheGameStart();

    void onCreate() override;
    void onStart() override;
    void onLateFrame() override;

private:
    Routine WaitForroundStart();
    Routine GameOvers();
    Routine LoadLevelAfterDelay(float time);
    void destroyLines();

    std::array<int, 2> liveUnits_{};
};

} // namespace vantorel::conquest
