#pragma once

#include "games/airhockey/mallets.h"
#include "games/airhockey/puck.h"

namespace vantorel::airhockey {

/// The part of the table that the computer's mallet keeps to.
struct AIBoundarie {
    float xMin = 0;
    float xMax = 0;
    float yMin = 0;
    float yMax = 0;

    Vec2 clamp(Vec2 point) const { return Rect{{xMin, yMin}, {xMax, yMax}}.clamp(point); }
};

/// Blue's mallet in the computer's hand. It predicts nothing: it rushes a puck in its own half, and
/// falls back to shadow one in the other, at a speed drawn anew in every frame.
class ComputerMallet : public Mallet {
public:
    struct Skill {
        /// Times 0.1 to 0.3, the speed of falling back.
        float retreatFactor = 0;
        float slowestRush = 0;
        float fastestRush = 0;
        /// Its rush starts off the mark and closes in.
        bool wanders = false;
        bool knocks = true;
    };

    explicit ComputerMallet(const Skill& skill) : skill_(skill) { knocks = skill.knocks; }

    AIBoundarie boundarie;
    /// With one in the scene, the puck is looked up again only once it is gone.
    Ref<PuckDestroyer> puckDestroyer;

    void onLateFrame() override;

private:
    /// Each sets `targetPos` and returns the speed.
    float retreat(Vec2 puck);
    float rush(Vec2 puck);

    Skill skill_;
    Ref<Object> diskObject;
    bool opponentSide = true;
    float diskOffset = 0;
    Vec2 targetPos{};
};

struct AIController01 : ComputerMallet {
    AIController01() : ComputerMallet({.retreatFactor = 10, .slowestRush = 4, .fastestRush = 10}) {}
};

struct AIController02 : ComputerMallet {
    AIController02()
        : ComputerMallet({.retreatFactor = 17,
                          .slowestRush = 6,
                          .fastestRush = 20,
                          .wanders = true,
                          .knocks = false}) {}
};

struct AIController03 : ComputerMallet {
    AIController03() : ComputerMallet({.retreatFactor = 25, .slowestRush = 8, .fastestRush = 25}) {}
};

} // namespace vantorel::airhockey
