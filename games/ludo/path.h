#pragma once

#include "games/ludo/seating.h"

namespace vantorel::ludo {

/// A colour's way round the board: its starting square, the ring as far as its gateway, and its
/// home column, which ends in its finishing point.
using Path = std::vector<Ref<Object>>;
/// Where a colour's locked tokens wait.
using HomePoints = std::vector<Ref<Object>>;

// The names and tags by which the board is read.

inline constexpr const char* kRingName = "PublicWaypoints";
inline constexpr const char* kColumnsName = "PrivateWaypoints";
inline const Tag kFinishTag{"FinishPoint"};
inline Tag startTagOf(TokenType type) { return nameOf(type) + "StartingPoint"; }
inline Tag gatewayTagOf(TokenType type) { return nameOf(type) + "Gateway"; }
inline std::string columnNameOf(TokenType type) { return "Private" + nameOf(type) + "Waypoints"; }
inline std::string homeNameOf(TokenType type) { return nameOf(type) + "HomeBasePoints"; }

/// Reads each colour's path off the board.
class WaypointManager : public Component {
public:
    explicit WaypointManager(Object& root) : waypoints(root) {}

    PerColour<Path> paths;

    void SetWaypointsFor(const Object& pubWaypoints, Path& outWaypoints, Tag startingPointName,
                         Tag gatewayPointName, const std::string& privateWaypointsName) const;

    void onStart() override;

private:
    Ref<Object> waypoints;
};

/// Reads each colour's home points off the board.
class HomeBaseManager : public Component {
public:
    explicit HomeBaseManager(Object& root) : homebases(root) {}

    PerColour<HomePoints> homeBase;

    void GetHomeBasePoints(HomePoints& outHomeBasePoints,
                           const std::string& homeBasePointsName) const;

    void onStart() override;

private:
    Ref<Object> homebases;
};

/// One token's cursor along its colour's path.
class TokenWaypoints {
public:
    TokenWaypoints(Path waypoints, Object& homeBase);

    Path Waypoints;
    Ref<Object> HomeBase;
    /// The point that the token is at or heading for, and the one that it left.
    Ref<Object> CurrentWaypoint;
    Ref<Object> LastWaypoint;
    int CurrentWaypointIndex = 0;
    float DistFromPrevWaypoint = 0;

    int lastIndex() const { return static_cast<int>(Waypoints.size()) - 1; }
    /// Where the present move ends. It is kept on the path.
    int DestWaypointIndex() const { return destination_; }
    void setDestWaypointIndex(int index) { destination_ = std::clamp(index, 0, lastIndex()); }

    void GoToNextWaypoint();
    /// From the starting square, that is the home point.
    void GoToPreviousWaypoint();
    /// As for a new token: at home, and heading for the starting square.
    void reset();

    Object& StartingWaypoint() const { return *Waypoints.at(0); }
    bool IsArrive() const { return CurrentWaypointIndex == destination_; }
    bool IsFinishPoint() const { return CurrentWaypointIndex == lastIndex(); }
    bool IsInsideHomeBase() const { return CurrentWaypoint == HomeBase; }

private:
    void headFor(Object& point);

    int destination_ = 0;
};

} // namespace vantorel::ludo
