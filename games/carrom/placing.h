#pragma once

#include "games/carrom/pieces.h"

// What helps to place a striker on its line.
namespace vantorel::CarromGameAI {

/// Knows whether the placement slider on its object is being held.
class OverlapCollider_CaromGame : public Component {
public:
    bool checkMouseReleased = true;
    /// The slider's value when it was last let go.
    float lastvalue = 0;

    void onCreate() override {
        Slider& slider = object().get<Slider>();
        slider.holdChanged.connect(*this, [this, &slider](bool held) {
            logInfo("{}", held ? "On mouse Down Presed" : "text");
            checkMouseReleased = !held;
            if (!held) lastvalue = slider.value();
        });
    }
};

/// A trigger along a striker line. While coins lie in it, a striker that is being placed shrinks to
/// a point, and so slides past them.
class NoTouchZone_CaromGame : public Component {
public:
    explicit NoTouchZone_CaromGame(Collider& striker) : strikerCol(striker) {}

    bool isTouching = false;

    /// Gives the striker its full size back.
    void disableCheck() { strikerCol->reshape(Form::circle(kStrikerOwnRadius)); }

    void onTriggerEnter(Collider& other) override {
        if (isCoin(other.object())) ++counter;
        onTriggerStay(other);
    }
    void onTriggerStay(Collider& other) override {
        if (!isCoin(other.object())) return;
        isTouching = true;
        const bool beingPlaced = strikerCol->trigger;
        if (beingPlaced) strikerCol->reshape(Form::circle(kPointRadius));
    }
    void onTriggerExit(Collider& other) override {
        if (!isCoin(other.object()) || --counter > 0) return;
        isTouching = false;
        counter = 0;
        disableCheck();
    }

private:
    static constexpr float kPointRadius = 0.0001f;

    Ref<Collider> strikerCol;
    /// The coins inside.
    int counter = 0;
};

} // namespace vantorel::CarromGameAI
