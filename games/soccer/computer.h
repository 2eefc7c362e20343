#pragma once

#include "games/soccer/formations.h"
#include "games/soccer/match.h"

namespace vantorel::soccer {

struct TeamsManager {
    /// A level's row, of which x is the strength of its shots. Zero for an unknown level.
    static glm::vec4 getTeamSettings(int levelId);
};

/// Where the computer sends a disc: at the ball, or beside it so as to cut it towards the goal.
Vec2 aimPoint(Vec2 shooter, Vec2 ball, Vec2 goal);

/// Plays blue. It flicks the nearest disc behind the ball, and sees nothing that is in the way.
class OpponentAI : public Coach {
public:
    static inline const Tag kTag{"opponentAI"};

    static inline Team myTeam;
    static inline bool opponentCanShoot = false;

    float shootPower = 40;

    void changeFormation(int formationIndex, float speed) {
        start(takeFormation(myTeam, formationIndex, speed, -1));
    }

    void onCreate() override;
    void onStart() override { changeFormation(kOpeningFormation, kOpeningSpeed); }
    void onFrame() override;

private:
    Routine shoot();
    Object& chooseShooter() const;
    float strength() const;

    /// The ball.
    Ref<Object> target;
    Ref<Object> PlayerBasketCenter;
    Ref<GlobalGameManager> gameController;
};

/// One of the computer's discs.
class OpponentUnitController : public With<UnitOptions> {
public:
    bool canShowSelectionCircle = true;

    void onFrame() override {
        selectionCircle->setEnabled(GlobalGameManager::opponentsTurn && canShowSelectionCircle &&
                                    !GlobalGameManager::goalHappened);
    }
};

} // namespace vantorel::soccer
