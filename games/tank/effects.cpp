#include "games/tank/effects.h"

namespace vantorel::Tank {
namespace {

/// Rocks keep this far from the centre of either tank at the start.
constexpr float kRockClearance = 1;
constexpr float kRockShift = 0.2f;

} // namespace

void CameraShake::StartShake(float lenth, float power) {
    shakeTimeReaming = lenth;
    shaekPower = power;
    shakeFadeTime = power / lenth;
    shaeRotation = power * rotationMultiplied;
}

void CameraShake::onStart() {
    const Vec3 tilt = glm::degrees(glm::eulerAngles(object().rotation()));
    rottion = {tilt.x, tilt.y, 0};
    postion = object().position3();
}

void CameraShake::onLateFrame() {
    if (input().pressed(Key::K)) {
        logInfo("Xyz");
        StartShake(lenthinhand, powerinhand);
    }
    if (shakeTimeReaming <= 0) {
        object().setPosition(postion);
        return;
    }
    const float delta = clock().delta();
    shakeTimeReaming -= delta;
    const Vec2 jolt{random().real(-1, 1), random().real(-1, 1)};
    object().setPosition(object().position3() + Vec3{jolt * shaekPower, 0});
    shaekPower = moveTowards(shaekPower, 0, shakeFadeTime * delta);
    shaeRotation = moveTowards(shaeRotation, 0, shakeFadeTime * rotationMultiplied * delta);
    const auto side = static_cast<float>(random().whole(-1, 0));
    object().setRotation(euler(rottion.x, rottion.y, shaeRotation * side));
}

void StoneAudio::onTriggerEnter(Collider& other) {
    if (other.object().tag == kBulletTag) audioSource->playOnce(*obstacleCollisionSound);
}

void RockSpanw::onStart() {
    const Rect area = kField;
    Vec2 place = area.at({random().unit(), random().unit()});
    const auto nearerTank = [&] {
        return std::min(distance(player1->position(), place), distance(player2->position(), place));
    };
    // Rightwards only, and with no check against the edge, so a rock may end up off the field, in
    // its bank.
    while ((bestdis = nearerTank()) < kRockClearance) place.x += kRockShift;
    object().setPosition(Vec3{place, 0});
}

} // namespace vantorel::Tank
