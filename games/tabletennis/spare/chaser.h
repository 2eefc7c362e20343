#pragma once

#include "games/tabletennis/table.h"

namespace vantorel::tabletennis {

struct ChaserOptions {
    /// The box that it keeps to.
    Rect boundarie;
    /// Without one, the ball is looked up again in every frame.
    Ref<Object> puckDestroyer;
};

/// A computer for a solid paddle: it rushes a ball in its own half, and shadows one in the other.
class AIController_Air_TableTenies : public With<ChaserOptions> {
public:
    void onStart() override { diskObject = scene().findTagged(kBallTag); }

    void onLateFrame() override {
        if (!puckDestroyer) diskObject = scene().findTagged(kBallTag);
        if (!diskObject) return;
        const Vec2 disk = diskObject->position();
        const float speed = disk.y < 0 ? shadow(disk) : rush(disk);
        const Vec2 from = boundarie.clamp(object().position());
        object().get<Body>().moveTo(moveTowards(from, targetPos, speed * kPhysicsStep));
    }

    void onContactEnter(const Contact& contact) override {
        if (contact.other.object().tag == kBallTag) object().get<AudioSource>().play();
    }

private:
    static constexpr float kWaitingY = 5;
    static constexpr float kTopSpeed = 20;
    static constexpr float kSlowestRush = 4;

    /// Each sets `targetPos` and returns the speed.
    float shadow(Vec2 disk) {
        if (std::exchange(opponentSide, false)) diskOffset = random().real(-1, 1);
        targetPos = {boundarie.clamp(disk + diskOffset).x, kWaitingY};
        return random().real(0.1f, 0.3f) * kTopSpeed;
    }
    float rush(Vec2 disk) {
        opponentSide = true;
        targetPos = boundarie.clamp(disk);
        return random().real(kSlowestRush, kTopSpeed);
    }

    Ref<Object> diskObject;
    bool opponentSide = true;
    float diskOffset = 0;
    Vec2 targetPos{};
};

} // namespace vantorel::tabletennis
