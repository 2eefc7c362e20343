#pragma once

#include "shell/shell.h"

namespace vantorel::handslap {

struct HandPieces {
    /// Shown while this hand attacks.
    Ref<Object> chanceArrow;
    /// The animator's triggers: slap, take the attack, pull away (two ways) and wait.
    std::string hit = "hit";
    std::string chance = "chance";
    std::string save = "save";
    std::string save2 = "save2";
    std::string heldBack = "heldBack";
};

/// One side's hand. Tapped, it slaps if it attacks and pulls away if it defends. Its body's
/// colliders are where it can be tapped; a hand without any takes no taps.
class PController2 : public With<HandPieces> {
public:
    /// This hand attacks.
    bool isTurn = false;

    /// A finger came down on the hand in this frame, or the mouse's other button did, once the
    /// countdown has ended. Every finger counts at its own place: the other side's may rest on its
    /// own hand meanwhile.
    bool IsClicked() const;
    void RunAnimation(const std::string& name) { _animator->setTrigger(name); }
    /// Whether the animator is part-way through the state that the trigger `name` leads to, which
    /// is named the same with a capital.
    bool IsAnimationRunning(const std::string& name) const;

    void onCreate() override { _animator = object().get<Animator>(); }
    void onStart() override { rb = object().get<Body>(); }
    void onFrame() override;

private:
    Ref<Animator> _animator;
    Ref<Body> rb;
};

} // namespace vantorel::handslap
