#pragma once

#include "games/ludo/seating.h"

namespace vantorel::ludo {

inline constexpr int kSix = 6;

struct DieOptions {
    /// Points at the die while it waits for a tap.
    Ref<Object> arrow;
    int minDiceNumber = 1;
    int maxDiceNumber = kSix;
};

/// One colour's die. After six rolls without a six, its next is a six.
class Dice_Ludo : public With<DieOptions> {
public:
    static constexpr double kRollSeconds = 0.75;

    Signal<int> onDiceRolled;
    /// Whether a tap may roll it.
    bool enableUserInteraction = true;

    Routine RollDice();
    /// Also lets taps reach the die.
    void ShowArrow() const;
    void HideArrow() const { arrow->setActive(false); }

    void onCreate() override;
    void onPress(const Touch& touch) override;

private:
    int draw();

    Ref<Animator> animator;
    Ref<AudioSource> _audioSource;
    Ref<Collider> _boxCollider2D;
    bool rolling = false;
    /// Rolls since its last six.
    int lastsexcome = 0;
};

struct DiceOptions {
    /// A seated colour's tray shows throughout; its die, and the plate under that, on its turn.
    PerColour<Ref<Object>> placeHolders;
    PerColour<Ref<Object>> dices;
    PerColour<Ref<Object>> buttons;
};

/// Shows the die of the side to move, and passes on its result.
class DiceManager : public With<DiceOptions> {
public:
    Signal<int, TokenType> onDiceRolled;

    void Init(const std::vector<TokenType>& selected) const;
    void ShowDice(TokenType type);
    Dice_Ludo& GetCurrentActiveDice() const { return dices[activeDice]->get<Dice_Ludo>(); }
    void DiceRolled(int diceNum) const { onDiceRolled.emit(diceNum, activeDice); }
    void DeactivateAllDice() const;

    void onStart() override;

private:
    void setDieShown(TokenType type, bool shown) const;

    TokenType activeDice = TokenType::Blue;
};

} // namespace vantorel::ludo
