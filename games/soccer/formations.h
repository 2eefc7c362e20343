#pragma once

#include <glm/vec4.hpp>

#include "shell/shell.h"

namespace vantorel::soccer {

/// A side's discs, the goalkeeper first.
using Team = std::vector<Ref<Object>>;

inline constexpr int kTeamSize = 5;

/// Where red's discs stand at a kick-off. Blue's places are the mirror image.
struct FormationManager {
    static constexpr int formations = 5;
    /// The plane of play.
    static constexpr float fixedZ = -0.5f;
    static constexpr float yFixer = -0.05f;

    /// The origin for a formation or a disc that does not exist.
    static Vec3 getPositionInFormation(int formationIndex, int unitIndex);
    static std::string getFormationString(int formationIndex);
    static glm::vec4 getFormationInfo(int formationIndex);
};

/// What every disc has: its number, and the ring that shows that its side is on turn.
struct UnitOptions {
    Ref<Drawable> selectionCircle;
    /// From 1.
    int unitIndex = 0;
};

/// The discs with this tag, numbered, and named by `prefix` and their number.
Team callUp(Tag tag, std::string_view prefix);

/// Moves a team into a formation in 1 / `speed` seconds, passing through whatever is in the way.
/// `dir` is +1 for red's half and -1 for blue's.
Routine takeFormation(Team team, int formationIndex, float speed, int dir);

/// Base of whoever manages a team.
class Coach : public Component {
public:
    /// Stops the first disc of `unit` and moves it to `pos`, passing through what is in the way.
    static Routine goToPosition(Team unit, Vec2 pos, float speed);

protected:
    static constexpr int kOpeningFormation = 0;
    static constexpr float kOpeningSpeed = 1;
};

/// Manages the teams that people play.
class PlayerAI : public Coach {
public:
    static inline const Tag kTag{"playerAI"};

    static inline Team playerTeam;
    /// Empty against the computer.
    static inline Team player2Team;

    /// Sends both teams into a formation.
    void changeFormation(int formationIndex, float speed);

    void onStart() override;
};

} // namespace vantorel::soccer
