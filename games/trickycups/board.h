#pragma once

#include "games/trickycups/answer_button.h"
#include "games/trickycups/cup.h"

namespace vantorel::trickycups {

struct BoardSettings {
    /// A cup, whose first three children mark the points above, below and at its middle.
    Template coconutPrefab;
    /// From one slot to the next, in units.
    int offset = 3;
    /// Swaps in a round; at least one.
    int NumberOfTimesShuffle = 6;
    Template ChoiceButtonPrefabPlayer1;
    Template ChoiceButtonPrefabPlayer2;
    /// Where each player's buttons are made; they lay their buttons out in a row, one above or
    /// below each slot.
    Ref<Object> Player1;
    Ref<Object> Player2;
    Template coinSpawnPrefab;
    /// Where the coin appears.
    Ref<Object> coinspawnPosition;
    /// The start countdown, which only the first round shows.
    Ref<Object> StartingTimeCounter;
    /// Take the cups' marks, so that child i marks slot i.
    Ref<Object> RouteUp;
    Ref<Object> RouteDown;
    Ref<Object> Center;
    /// Filled in with the slots; one for each cup of the longest row.
    std::vector<Vec3> tempPostion;
    /// Where new cups appear.
    Vec2 SpawnCoconotPositon{};
};

class FinalResult_TrickyCups;
using Cup = CoconutProjectile_TrickyCups;
using AnswerButton = ClickButtonNumber_TrickyCups;

/// One round: the cups come in, the coin hops along them and stays under one, the cups are
/// swapped, and then both players pick the cup that hides it.
class Board_TrickyCups : public With<BoardSettings> {
public:
    /// How the computer answers at a level: after a wait, right for sure in `sure` cases out of a
    /// hundred, and otherwise at random, which may be right too.
    struct BotLevel {
        const char* mode;
        double wait;
        int sure;
    };

    float startingPos = 0;
    float shuffleTimeInterval = 0;
    int numberofcups = 0;
    Ref<Object> coin;
    /// The cup that hides the coin.
    Ref<Object> correctAnswer;
    /// Swapping may run.
    bool startShuffle = false;
    /// The answer buttons are to be switched on.
    bool buttonActivate = false;
    std::vector<Ref<Button>> player1;
    std::vector<Ref<Button>> player2;
    std::vector<Ref<Button>> spawnbuttonList;
    /// The cups, slot by slot from the left, kept in step with every swap.
    std::vector<Ref<Object>> coconuts;
    std::vector<Ref<Object>> Shufflecoconuts;
    /// The cup that the coin hops to next, and whether it is on its way back to the left.
    int returnid = 0;
    bool returing = false;
    Ref<FinalResult_TrickyCups> finalResult;

    /// Brings in `num` cups and starts the round.
    void SpawnCoconuts(int num);
    void SpawnOptionButtons();
    /// Starts the next swap, if one is due and no cup is moving.
    void ShuffleCoconuts();
    void Swap(int index1, int index2) { std::swap(coconuts.at(index1), coconuts.at(index2)); }
    void ActivateButton();
    void CopyList() {
        Shufflecoconuts.insert(Shufflecoconuts.end(), coconuts.begin(), coconuts.end());
    }
    /// The slot of a cup.
    int slotOf(const Object& cup) const;
    /// Back to the hub, the screen upright and the match forgotten.
    void Exit();

    void onStart() override;
    void onFrame() override;

private:
    Routine StartingCoconotSpawn();
    Routine CoinSpawn();
    /// The coin's hops.
    Routine StartRound();
    Routine WaitTimeStart();
    Routine TimeDelay();
    Routine BotGuess(BotLevel level);

    void addButtons(const Template& prefab, Object& row, int playerid,
                    std::vector<Ref<Button>>& list);
    Cup& cupAt(int slot) const { return coconuts.at(slot)->get<Cup>(); }
    void switchAnswersOn();
};

} // namespace vantorel::trickycups
