#pragma once

#include "games/yatzy/dice.h"

namespace vantorel::Yazzy {

struct ComputerLevel;

/// Plays blue, through the same steps as a person. Its dice are loaded, it never lets go of a die
/// that it holds, and it always enters whatever scores most just now.
class AIPlayer : public Component {
public:
    static inline Ref<AIPlayer> instance;

    /// The label of its total.
    Ref<Label> redTmp;

    /// A throw of the level's loaded die.
    Throw GetProbabilityDistribution(const FacePictures& spriteList);
    /// Makes the first roll of its turn or, at the end of a roll, decides what to do with it.
    void SelectMove();
    void MakeTheMove(bool SubmitSCore) { start(Move(SubmitSCore)); }

    void onCreate() override {
        if (!instance) instance = this;
    }

private:
    using Holds = std::vector<Ref<Dice>>;

    Routine Move(bool SubmitSCore);
    Routine enterBestScore();
    Routine holdAndRollAgain();
    /// Fills the hold lists from the dice as they lie.
    void CheckConditions();
    void clearHoldLists();
    void selectDice(const ComputerLevel& level);

    /// The sides of the loaded die, as faces less one. They are drawn anew for each throw.
    std::array<int, kFaces> p{};
    DiceList ObjList;
    Faces values{};
    /// The dice worth holding for each category.
    Holds threeOfAKindL;
    Holds fourOfAKindL;
    Holds threeAndTwoKindL;
    Holds sequenceL;
    Holds AllSameL;
    Holds dicesToSelect;
};

} // namespace vantorel::Yazzy
