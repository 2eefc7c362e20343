#pragma once

#include "engine/engine.h"

namespace vantorel::sevenup {

/// One die. It shows a star while bets are open; on "Diceroll" it tumbles, and on "DiceResult" it
/// lands on "OutcomeValue".
class Dice : public Component {
public:
    static constexpr double kTumbleSeconds = 1.1;

    Ref<Animator> anim;
    /// The face that it will land on, from 1 to 6.
    int finalSide = 1;

    void PlayAnimation(int randomDiceSide);
    /// Draws the face that it will land on.
    int GeneratingNumbers();
    /// The face that it shows once it has landed.
    std::optional<int> landedFace() const;

    void onStart() override { anim = object().get<Animator>(); }
};

/// Gives a die's object its animator: the states that `Dice` calls for, in its sprite `face`.
void animateDie(Object& die, Sprite& face);

} // namespace vantorel::sevenup
