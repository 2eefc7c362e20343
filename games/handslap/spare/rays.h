#pragma once

#include "shell/shell.h"

// Dodges seen by rays across the hands, in place of the hands' own triggers.
namespace vantorel::handslap {

struct HandRays {
    /// Blue's three rays point down and red's three up, each from its offset from the object.
    float rayDistanceBlue1 = 0;
    float xValueBlue1 = 0;
    float yValueBlue1 = 0;
    float rayDistanceBlue2 = 0;
    float xValueBlue2 = 0;
    float yValueBlue2 = 0;
    float rayDistanceBlue3 = 0;
    float xValueBlue3 = 0;
    float yValueBlue3 = 0;
    float rayDistanceRed1 = 0;
    float xValueRed1 = 0;
    float yValueRed1 = 0;
    float rayDistanceRed2 = 0;
    float xValueRed2 = 0;
    float yValueRed2 = 0;
    float rayDistanceRed3 = 0;
    float xValueRed3 = 0;
    float yValueRed3 = 0;
};

/// A side has dodged when its first ray finds the other hand and one of its others its own.
class RaycastController : public With<HandRays> {
public:
    bool redGotHit = false;
    bool redGotSave = false;
    bool blueGotHit = false;
    bool blueGotSave = false;

    void onPhysicsStep() override {
        const float down = -1;
        const bool blueSaves = sees(rayDistanceBlue1, xValueBlue1, yValueBlue1, down, kRed) &&
                               (sees(rayDistanceBlue2, xValueBlue2, yValueBlue2, down, kBlue) ||
                                sees(rayDistanceBlue3, xValueBlue3, yValueBlue3, down, kBlue));
        if (blueSaves) {
            blueGotSave = true;
            logInfo("Blue Save");
        }
        const float up = 1;
        const bool redSaves = sees(rayDistanceRed1, xValueRed1, yValueRed1, up, kBlue) &&
                              (sees(rayDistanceRed2, xValueRed2, yValueRed2, up, kRed) ||
                               sees(rayDistanceRed3, xValueRed3, yValueRed3, up, kRed));
        if (redSaves) {
            redGotSave = true;
            logInfo("Red Save");
        }
    }

private:
    static inline const Tag kRed{"RedPlayer"};
    static inline const Tag kBlue{"BluePlayer"};

    bool sees(float reach, float x, float y, float way, Tag tag) const {
        const auto hit = castRay(object().position() + Vec2{x, y}, {0, way}, reach);
        return hit && hit->collider->object().tag == tag;
    }
};

} // namespace vantorel::handslap
