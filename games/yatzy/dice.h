#pragma once

#include "engine/engine.h"
#include "games/yatzy/rules.h"

namespace vantorel::Yazzy {

/// A picture for each face, from 1 to 6.
using FacePictures = std::array<std::string, kFaces>;

/// A face that has come up, and its picture.
struct Throw {
    std::string sprite;
    int face = 0;
};

/// One die. Its object has a button and a sprite, and its first child marks it as held.
class Dice : public Component {
public:
    /// The dice that are held, and how many they are.
    static inline std::vector<Ref<Dice>> removedDices;
    static inline int clickCount = 0;

    /// It is held, and sits out the next roll.
    bool clicked = false;
    /// The face that it shows; 0 before the turn's first roll.
    int count = 0;

    /// Holds it, or lets it go.
    void OnClickDice();
    /// Holds every die that is not held yet.
    static void ResetDice();
    static void forgetHolds();

    void show(const Throw& thrown);
    /// Leaves it unrolled, not held and out of reach.
    void putAway(const std::string& picture);
    Button& button() const { return object().get<Button>(); }

    void onEnable() override { button().clicked.connect(*this, handler(&Dice::OnClickDice)); }
    void onDisable() override { button().clicked.disconnect(*this); }

private:
    void setHeld(bool held);
};

using DiceList = std::array<Ref<Dice>, kDice>;

Faces facesOf(const DiceList& dice);

} // namespace vantorel::Yazzy
