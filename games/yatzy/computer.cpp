#include "games/yatzy/computer.h"

#include "games/yatzy/menus.h"
#include "games/yatzy/turns.h"

namespace vantorel::Yazzy {

struct ComputerLevel {
    /// How many dice must be alike before they are worth holding for a category.
    struct Alike {
        int forThree = 2;
        int forAll = 3;
        int forFour = 3;
    };

    /// The lowest and highest value of each side of the loaded die.
    std::array<std::pair<int, int>, kFaces> sides{};
    /// It rolls no further once an open box offers this much.
    int contentWith = 0;
    Alike alike;
    /// It may enter on a whim, and holds at random when it sees nothing to go for.
    bool careless = false;
};

namespace {

/// In the order of `kLevelNames`.
constexpr std::array<ComputerLevel, 3> kLevels{{
    {.sides = {{{0, 2}, {4, 5}, {2, 4}, {0, 5}, {0, 5}, {0, 5}}},
     .contentWith = 10,
     .alike = {.forThree = 3, .forAll = 3, .forFour = 3},
     .careless = true},
    {.sides = {{{0, 2}, {0, 5}, {1, 3}, {1, 4}, {0, 3}, {2, 4}}},
     .contentWith = 20,
     .alike = {.forThree = 2, .forAll = 3, .forFour = 2}},
    {.sides = {{{3, 5}, {2, 4}, {3, 5}, {2, 5}, {0, 5}, {1, 4}}},
     .contentWith = 25,
     .alike = {.forThree = 2, .forAll = 2, .forFour = 3}},
}};

constexpr float kWhimChance = 4.0f / 9;
constexpr int kMostRandomHolds = 3;
/// Between the steps of a decision, so that a person can follow them.
constexpr double kBeat = 0.2;
constexpr double kEntryShown = 0.8;

/// Null for a name that is no level's.
const ComputerLevel* chosenLevel() {
    const std::optional<int> number = MainMenu::levelNumber();
    return number ? &kLevels[*number] : nullptr;
}

DiceRollBtn& turns() { return *DiceRollBtn::instance; }

} // namespace

Throw AIPlayer::GetProbabilityDistribution(const FacePictures& spriteList) {
    if (const ComputerLevel* level = chosenLevel()) {
        std::ranges::transform(level->sides, p.begin(), [](const auto& side) {
            return random().whole(side.first, side.second);
        });
    }
    const int index = random().pick(p);
    return {spriteList[index], index + 1};
}

void AIPlayer::SelectMove() {
    clearHoldLists();
    if (!turns().rolling()) return turns().RollDice();
    const ComputerLevel* level = chosenLevel();
    MakeTheMove(level && level->careless && random().chance(kWhimChance));
}

Routine AIPlayer::Move(bool SubmitSCore) {
    dicesToSelect.clear();
    if (turns().isFirstPlayerTurn) co_return;
    if (SubmitSCore || !DiceRollBtn::hasRollsLeft()) {
        co_await enterBestScore();
    } else {
        co_await holdAndRollAgain();
    }
}

Routine AIPlayer::enterBestScore() {
    const Ref<AddScoreBtn> btnToSubmit = bestOpen(turns().secondPlayerBtnList);
    logInfo("The computer enters {}", btnToSubmit->shownValue());
    co_await seconds(2 * kBeat);
    btnToSubmit->OnClickAddScoreBtn(redTmp);
    co_await seconds(kEntryShown);
    turns().OnClickAddScore();
    clearHoldLists();
}

Routine AIPlayer::holdAndRollAgain() {
    co_await seconds(kBeat);
    const int maxValue = bestOpen(turns().secondPlayerBtnList)->shownValue();
    CheckConditions();
    co_await seconds(kBeat);
    if (const ComputerLevel* level = chosenLevel()) {
        if (maxValue >= level->contentWith) co_return MakeTheMove(true);
        selectDice(*level);
    }
    for (const Ref<Dice>& die : dicesToSelect) {
        if (!die->clicked) die->OnClickDice();
    }
    logInfo("The computer holds {} dice", Dice::clickCount);
    co_await seconds(kBeat);
    if (Dice::clickCount == kDice) {
        MakeTheMove(true);
    } else {
        turns().RollDice();
    }
}

void AIPlayer::CheckConditions() {
    ObjList = turns().dice;
    values = facesOf(ObjList);
    const ComputerLevel* level = chosenLevel();
    const ComputerLevel::Alike alike = level ? level->alike : ComputerLevel::Alike{};
    const int most = mostAlike(values);
    const bool nearFullHouse = most >= alike.forThree && hasGroupOf(values, alike.forThree - 1);
    for (const Ref<Dice>& die : ObjList) {
        const int matching = countOf(values, die->count);
        if (most >= alike.forAll) AllSameL.push_back(die);
        if (isRun(values)) sequenceL.push_back(die);
        if (matching >= alike.forThree) threeOfAKindL.push_back(die);
        if (matching >= alike.forFour) fourOfAKindL.push_back(die);
        if (nearFullHouse) threeAndTwoKindL.push_back(die);
    }
}

void AIPlayer::clearHoldLists() {
    for (Holds* list : {&threeOfAKindL, &fourOfAKindL, &threeAndTwoKindL, &sequenceL, &AllSameL}) {
        list->clear();
    }
}

// No list ever holds a lone die, so the first that has any is the one to go for.
void AIPlayer::selectDice(const ComputerLevel& level) {
    const std::vector<const Holds*> aims =
        level.careless ? std::vector<const Holds*>{&AllSameL, &fourOfAKindL}
                       : std::vector<const Holds*>{&threeOfAKindL, &fourOfAKindL, &threeAndTwoKindL,
                                                   &sequenceL, &AllSameL};
    if (const auto aim =
            std::ranges::find_if(aims, [](const Holds* list) { return !list->empty(); });
        aim != aims.end()) {
        dicesToSelect = **aim;
    } else if (level.careless) {
        for (int dCountToRoll = random().whole(0, kMostRandomHolds); dCountToRoll > 0;
             --dCountToRoll) {
            dicesToSelect.push_back(random().pick(ObjList));
        }
    }
}

} // namespace vantorel::Yazzy
