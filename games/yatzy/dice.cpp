/*
 * Keeps each die's held flag, its marker and the shared list of held dice in step. A tap reaches
 * OnClickDice, which flips the flag, updates the list and then settles whether the roll button can
 * be used. putAway clears a die's flag without touching that list, so forgetHolds has to empty it
 * separately.
 */
#include "games/yatzy/dice.h"

#include "games/yatzy/turns.h"

namespace vantorel::Yazzy {

void Dice::OnClickDice() {
    setHeld(!clicked);
    if (clicked) {
        removedDices.emplace_back(this);
    } else {
        std::erase(removedDices, this);
    }
    clickCount = static_cast<int>(removedDices.size());
    // With all five dice held there is nothing left to roll, so the button goes off even while
    // rolls remain.
    DiceRollBtn::instance->rollDiceBtn->interactable =
        DiceRollBtn::hasRollsLeft() && clickCount < kDice;
}

void Dice::ResetDice() {
    for (const Ref<Dice>& die : DiceRollBtn::instance->dice) {
        if (!die->clicked) die->OnClickDice();
    }
}

void Dice::forgetHolds() {
    removedDices.clear();
    clickCount = 0;
}

void Dice::show(const Throw& thrown) {
    object().get<Sprite>().picture = thrown.sprite;
    count = thrown.face;
}

void Dice::putAway(const std::string& picture) {
    button().setEnabled(false);
    button().interactable = true;
    show({.sprite = picture});
    setHeld(false);
}

void Dice::setHeld(bool held) {
    clicked = held;
    object().childAt(0).setActive(held);
}

Faces facesOf(const DiceList& dice) {
    Faces faces{};
    std::ranges::transform(dice, faces.begin(), [](const Ref<Dice>& die) { return die->count; });
    return faces;
}

} // namespace vantorel::Yazzy
