#pragma once

#include <any>
#include <array>
#include <limits>
#include <map>

#include "shell/shell.h"

namespace vantorel::sheepfight {

inline constexpr const char* kLobbyScene = "Lobby_SheepFight";
inline constexpr const char* kComputerScene = "Game_SheepFight";
inline constexpr const char* kTwoPersonScene = "LocalPlayer_SheepFight";

inline constexpr int kLanes = 5;
/// Each side's lane areas are numbered in one run: white's 0 to 4, black's 5 to 9.
inline constexpr int kLaneAreas = 2 * kLanes;

/// The computer's level.
enum class Difulty { Easy = 0, Normal = 1, Hard = 2 };

std::string_view nameOf(Difulty level);

enum class EVENT_TYPE {
    NO_PRIVATE_KEY = 0,
    INSUFFICIENT_BALANCE = 1,
    ACCOUNT_READY = 2,
    BLANCE_UPDATE = 3,
    WHITE_FINISH = 4,
    BLACK_FINISH = 5,
    PLAY = 6,
    GAMEOVER = 7,
    RESTART = 8
};

/// Something that can be told of a match event. `param` carries the event's value, such as the
/// result of a finished match.
class IListener {
public:
    virtual ~IListener() = default;
    virtual void OnEvent(EVENT_TYPE eventType, Component& sender, std::any param) = 0;
};

/// A component `T` of which there is one at a time. `Instance` finds it in the scene, or makes it
/// on an object of its own; the first copy made in a scene claims the place and lives on through
/// later loads, and a later copy destroys its own object.
template <class T>
class Singleton_SheepFight : public Component {
public:
    static inline Ref<T> instance;

    static T& Instance() {
        if (!instance) instance = scene().find<T>();
        if (!instance) instance = scene().add<T>();
        return *instance;
    }

    /// The one there is, without making one.
    static T* Existing() {
        if (!instance) instance = scene().find<T>();
        return instance.get();
    }

    void onCreate() override {
        if (instance && instance != static_cast<T*>(this)) return destroy(object());
        instance = static_cast<T&>(*this);
        object().keepAcrossLoads();
    }
};

/// The match: both scores, and how hard each side pushes in each lane. Every play scene holds one,
/// made fresh with the match, so nothing of one match reaches the next.
class GameManager_SheepFight : public Singleton_SheepFight<GameManager_SheepFight>,
                               public IListener {
public:
    using Weights = std::array<int, kLanes>;

    int MAX_SCORE = 30;
    /// Seconds that a side's sheep waits at the start of its lane, and its icon takes to fill.
    float maxCooldown = 5;
    /// The computer's level. It is chosen in the lobby, whose manager goes with it, so it is kept
    /// here for the play scene to read.
    static inline Difulty Modes = Difulty::Easy;
    int wScore = 0;
    int bScore = 0;
    /// The summed weight of each side's pushing sheep, lane by lane.
    Weights bWeights{};
    Weights wWeights{};
    /// The summed weight of each side's sheep that have set off, lane by lane, for the computer to
    /// weigh the lanes by.
    Weights binstaceWeights{};
    Weights winstaceWeights{};
    int currentSeed = 42;
    bool balanceOK = false;
    /// The kind of the computer's next sheep.
    int NExtBlackSheep = 0;
    /// The computer's next send may be set going.
    bool isreaded = false;

    bool ConnectionOK() const { return connected_ && balanceOK; }

    /// Both scores full again, and no weight in any lane.
    void ResetGame();
    /// +1 while white pushes harder in the lane, -1 while black does, 0 while they are even.
    int LaneDirection(int laneIndex) const;

    void AddListener(EVENT_TYPE eventType, IListener& listener);
    void RemoveEvent(EVENT_TYPE eventType);
    /// Forgets the listeners that are gone, and the events that are left with none.
    void RemoveRedundancies();
    int listenersOf(EVENT_TYPE eventType) const;

    void OnEvent(EVENT_TYPE /*eventType*/, Component& /*sender*/, std::any /*param*/) override {}

    /// Takes the place of the base's: the manager lives and dies with its scene, and starts with
    /// full scores so that nothing reads it empty before its first frame.
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onStart() override;

private:
    void OnSceneLoaded() { RemoveRedundancies(); }

    /// Listeners are held by handle, so one that is gone can be told from one that lives.
    std::map<EVENT_TYPE, std::vector<std::pair<Ref<Component>, IListener*>>> listeners_;
    bool connected_ = false;
};

} // namespace vantorel::sheepfight
