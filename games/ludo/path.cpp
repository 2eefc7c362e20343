/*
 * Turns the scene's points into a path for each colour and tracks a token along it.
 * WaypointManager joins a stretch of the shared ring to the colour's own column, and
 * HomeBaseManager collects the yard's points. TokenWaypoints then steps an index forward or back,
 * keeping the last and current points and the distance between them.
 */
#include "games/ludo/path.h"

namespace vantorel::ludo {

void WaypointManager::onStart() {
    const Ref<Object> ring = waypoints->find(kRingName);
    for (const TokenType type : kColours) {
        SetWaypointsFor(*ring, paths[type], startTagOf(type), gatewayTagOf(type),
                        columnNameOf(type));
    }
}

void WaypointManager::SetWaypointsFor(const Object& pubWaypoints, Path& outWaypoints,
                                      Tag startingPointName, Tag gatewayPointName,
                                      const std::string& privateWaypointsName) const {
    // The start may be anywhere on the first lap, so the gateway may be on the second.
    const int lap = pubWaypoints.childCount();
    // Points before the start are skipped, so the start gets index 0. On a ring of 52 with the
    // start at 40 and the gateway at 38, steps 40 to 90 are taken, 51 points with both ends
    // included.
    bool started = false;
    for (int step = 0; step < 2 * lap; ++step) {
        Object& point = pubWaypoints.childAt(step % lap);
        started = started || point.tag == startingPointName;
        if (!started) continue;
        outWaypoints.emplace_back(point);
        if (point.tag == gatewayPointName) break;
    }
    const Object* column =
        waypoints->find(fmt::format("{}/{}", kColumnsName, privateWaypointsName));
    // Without a column the path simply ends at the gateway.
    if (!column) return;
    for (Object* point : column->children()) outWaypoints.emplace_back(point);
}

void HomeBaseManager::onStart() {
    for (const TokenType type : kColours) GetHomeBasePoints(homeBase[type], homeNameOf(type));
}

void HomeBaseManager::GetHomeBasePoints(HomePoints& outHomeBasePoints,
                                        const std::string& homeBasePointsName) const {
    const Object* points = homebases->find(homeBasePointsName);
    if (!points) return;
    // Surplus points are ignored, and a yard with fewer gives a shorter list.
    for (int i = 0; i < std::min(points->childCount(), kTokensPerColour); ++i) {
        outHomeBasePoints.emplace_back(points->childAt(i));
    }
}

TokenWaypoints::TokenWaypoints(Path waypoints, Object& homeBase)
    : Waypoints(std::move(waypoints)), HomeBase(homeBase) {
    reset();
}

void TokenWaypoints::reset() {
    CurrentWaypointIndex = destination_ = 0;
    // Home is made current first, so that headFor moves it to LastWaypoint and measures from home
    // to the start.
    CurrentWaypoint = HomeBase;
    headFor(StartingWaypoint());
}

void TokenWaypoints::GoToNextWaypoint() {
    // The index stops at the destination, so further calls head for the same point again.
    CurrentWaypointIndex = std::min(CurrentWaypointIndex + 1, destination_);
    headFor(*Waypoints.at(CurrentWaypointIndex));
}

void TokenWaypoints::GoToPreviousWaypoint() {
    // Stepping back from index 0 leads home, and the index stays 0.
    headFor(CurrentWaypointIndex > 0 ? *Waypoints.at(--CurrentWaypointIndex) : *HomeBase);
}

void TokenWaypoints::headFor(Object& point) {
    // The old target must be saved before the distance is taken, since that is measured from it.
    LastWaypoint = std::exchange(CurrentWaypoint, point);
    DistFromPrevWaypoint = distance(LastWaypoint->position(), point.position());
}

} // namespace vantorel::ludo
