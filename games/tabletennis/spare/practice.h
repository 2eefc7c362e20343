#pragma once

#include "shell/shell.h"

// A simpler ball and bat, which meet as solid bodies.
namespace vantorel::tabletennis {

struct PracticeBallOptions {
    float instialSpeed = 0;
    /// What each of `hitcountre` hits adds to the speed.
    float incresasespeed = 0;
    int hitcountre = 0;
    bool isScaleUp = false;
    /// The change of scale in a frame.
    float incrementscaleUp = 0;
};

/// Sets off down the table, and bobs as it goes.
class ball : public With<PracticeBallOptions> {
public:
    /// Sends it to the other end, the wider the further from the bat's middle it is.
    void PlayerBounce(const Object& myobject) {
        const Vec2 here = object().position();
        const float width = myobject.get<Collider>().bounds().size().x;
        const float slant = (here.x - myobject.position().x) / width * kSlantPerWidth;
        rb->velocity = Vec2{slant == 0 ? kLeastSlant : slant, here.y > 0 ? -1 : 1} *
                       (instialSpeed + incresasespeed);
    }

    void onStart() override {
        rb = object().get<Body>();
        rb->velocity = {0, -topSpeed()};
    }
    void onPhysicsStep() override { rb->velocity = limited(rb->velocity, topSpeed()); }
    void onFrame() override {
        object().setScale(object().scale() + (isScaleUp ? incrementscaleUp : -incrementscaleUp));
        const float height = object().scale().x;
        isScaleUp = isScaleUp ? height <= kHighest : height < kLowest;
    }
    void onContactEnter(const Contact& contact) override {
        logInfo("ObjectName{}", contact.other.object().name);
        if (contact.other.object().name == "bat") isScaleUp = true;
    }

private:
    static constexpr float kLowest = 0.4f;
    static constexpr float kHighest = 0.6f;
    static constexpr float kSlantPerWidth = 0.5f;
    static constexpr float kLeastSlant = 0.05f;

    float topSpeed() const {
        return instialSpeed + incresasespeed * static_cast<float>(hitcountre);
    }

    Ref<Body> rb;
};

struct BatReach {
    float maxpos = 0;
    float minpos = 0;
};

/// While it is dragged, creeps after the first finger, between two values of y.
class batcontroller : public With<BatReach> {
public:
    void onDrag(const Touch& /*touch*/) override {
        if (input().touches().empty()) return;
        const Vec2 finger = input().touches().front().world();
        const Vec2 target{finger.x, std::clamp(finger.y, minpos, maxpos)};
        object().setPosition(moveTowards(object().position(), target, kStep));
    }

private:
    static constexpr float kStep = 0.05f;
};

struct Edges {
    float up = 0;
    float down = 0;
    float left = 0;
    float right = 0;
};

/// Keeps its object within four edges.
class Bounds : public With<Edges> {
public:
    void onFrame() override {
        object().setPosition(Rect{{left, down}, {right, up}}.clamp(object().position()));
    }
};

struct Sightings {
    Ref<Object> A;
    Ref<Object> B;
};

class Angle : public With<Sightings> {
public:
    /// The angle at this object between `A` and `B`, signed by the turn about the y axis.
    float GetAngles() const {
        const Vec3 fromA = object().position3() - A->position3();
        const Vec3 fromB = object().position3() - B->position3();
        const Vec3 axis = glm::cross(fromA, fromB);
        const float angle = degrees(std::atan2(length(axis), dot(fromA, fromB)));
        return axis.y < 0 ? -angle : angle;
    }
};

/// A pair of scores that survives scene loads.
class gamecontroller : public Component {
public:
    static inline Ref<gamecontroller> instance;

    int Bluescore = 0;
    int Redscore = 0;

    void onCreate() override {
        if (claim(instance, *this)) object().keepAcrossLoads();
    }
};

} // namespace vantorel::tabletennis
