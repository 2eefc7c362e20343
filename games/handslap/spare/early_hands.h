#pragma once

#include "shell/shell.h"

// The earliest take: each hand plays its own animations and the other's by name.
namespace vantorel::handslap {

struct RedHandPieces {
    Ref<Animator> _animator;
    Ref<Animator> bluePlayerAnimator;
    Ref<Body> rb;
};

class RedPlayerController : public With<RedHandPieces> {
public:
    bool redPlayerChance = false;
    bool redPlayerHit = false;
    bool redPlayerSave = false;
    /// A press is held, and has been seen.
    bool wasClicked = false;
    bool isTurn = false;
    /// The last point of the world under the held pointer.
    Vec2 pos{};

    void RedPlayerChance() {
        bluePlayerAnimator->setTrigger("blueHandHeldBack");
        _animator->setTrigger("redHandChance");
        redPlayerChance = true;
    }
    void RedPlayerHit() { _animator->setTrigger("redHandHit"); }
    void RedPlayerSave() { _animator->setTrigger("redHandSave"); }

    void onStart() override {
        if (!isTurn) return;
        _animator->setTrigger("redHandChance");
        bluePlayerAnimator->setTrigger("blueHandHeldBack");
    }
    // A slap starts only in the frame in which a press comes down on the hand.
    void onFrame() override {
        const Pointer& pointer = input().primary();
        if (!pointer.held) {
            wasClicked = false;
            return;
        }
        pos = pointer.world();
        logInfo("Held at {}, {}", pos.x, pos.y);
        if (!std::exchange(wasClicked, true) && rb->contains(pos)) RedPlayerHit();
    }
};

struct BlueHandPieces {
    Ref<Animator> redPlayerAnimator;
};

class BluePlayerController : public With<BlueHandPieces> {
public:
    bool bluePlayerChance = false;
    bool bluePlayerHit = false;
    bool bluePlayerSave = false;
    bool isTurn = false;

    void onStart() override {
        _animator = object().get<Animator>();
        rb = object().get<Body>();
    }
    void onFrame() override {
        const Pointer& pointer = input().primary();
        if (pointer.pressed && rb->contains(pointer.world())) logInfo("Clicked");
    }

private:
    Ref<Animator> _animator;
    Ref<Body> rb;
};

struct EarlyMatchPieces {
    Ref<RedPlayerController> player1;
    Ref<BluePlayerController> player2;
};

/// Gives red the first attack.
class GameManager2 : public With<EarlyMatchPieces> {
public:
    static inline Ref<GameManager2> instance;

    void onCreate() override {
        instance = *this;
        player1->isTurn = true;
    }
};

struct CountDownSound {
    const Sound* audioClip = nullptr;
    Ref<AudioSource> audioSource;
};

/// Beeps three times, a second apart, as the match begins.
class CountDown : public With<CountDownSound> {
public:
    void PlaySound() {
        audioSource->playOnce(*audioClip);
        logInfo("play sound");
    }

    void onStart() override { start(beeps()); }

private:
    static constexpr int kBeeps = 3;

    Routine beeps() {
        for (int beep = 0; beep < kBeeps; ++beep) {
            if (beep > 0) co_await seconds(1);
            audioSource->playOnce(*audioClip);
            logInfo("audio");
        }
    }
};

} // namespace vantorel::handslap
