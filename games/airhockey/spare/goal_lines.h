#pragma once

#include "games/airhockey/match.h"
#include "games/airhockey/table.h"

// Goals found by a ray across the goal mouth, in place of the triggers: no pause, and no new serve.
namespace vantorel::airhockey {

/// A ray along +x that scores once each time the puck comes to lie across it.
struct GoalLine {
    float rayDistance = 0;
    /// Where the ray starts, from its object's position.
    float xValue = 0;
    float yValue = 0;

    /// `crossed` remembers whether the last check saw the puck.
    void check(const Object& origin, Side scorer, bool& crossed) const {
        const auto hit = castRay(origin.position() + Vec2{xValue, yValue}, {1, 0}, rayDistance);
        const bool wasCrossed =
            std::exchange(crossed, hit && hit->collider->object().tag == kPuckTag);
        if (!crossed || wasCrossed) return;
        GameManager_Air::instance->UpdateScore(scorer == Side::Red);
        logInfo("Hit{}", scorer == Side::Red ? 1 : 2);
    }
};

/// Watches blue's goal, where red scores.
class BlueGoalRaycast : public With<GoalLine> {
public:
    void onPhysicsStep() override { check(object(), Side::Red, blueGoal); }

private:
    bool blueGoal = false;
};

class RedGoalRaycast : public With<GoalLine> {
public:
    void onPhysicsStep() override { check(object(), Side::Blue, redGoal); }

private:
    bool redGoal = false;
};

/// Watches both from the centre of the table: its line is blue's, and red's is the mirror image.
class GoalRaycast : public With<GoalLine> {
public:
    void onPhysicsStep() override {
        check(object(), Side::Red, blueGoal);
        GoalLine{rayDistance, xValue, -yValue}.check(object(), Side::Blue, redGoal);
    }

private:
    bool blueGoal = false;
    bool redGoal = false;
};

} // namespace vantorel::airhockey
