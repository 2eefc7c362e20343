#pragma once

#include "games/memorycards/computer.h"

namespace vantorel::memorycards {

struct Table {
    /// Red is to move.
    bool Player1playeing = true;
    Ref<Bot_MemoryGame> Bot;
    Template cardTemplate;
    /// A picture for each type of card.
    std::array<std::string, kPairs> icon;
    /// Where the cards are dealt to, in the order of dealing. No two are the same.
    std::vector<Vec2> Spawnpoint;
    /// Where a pair is held up.
    Vec2 pos1{};
    Vec2 pos2{};
    /// The parents of the cards on the table, and of those that have been won.
    Ref<Object> CardHolder;
    Ref<Object> SelctedCardHolder;
    /// Takes the colour of the side to move.
    Ref<Shape> TurnImage;
    Colour redcolr;
    Colour Bluecolor;
    kit::TurnBanners turns;
    Ref<Label> redScore;
    Ref<Label> blueScore;
    Ref<Object> RedWin;
    Ref<Object> BlueWin;
    Ref<AudioSource> audioSource;
    const Sound* Flipaudio = nullptr;
    const Sound* Winsclip = nullptr;
};

/// Deals, and keeps the turn and the score. When every pair is found, the side with more wins.
class GameManager_MemoryGame : public With<Table> {
public:
    static inline Ref<GameManager_MemoryGame> instance;

    /// Cards may be turned: the deal is over, and no pair is being shown.
    bool GamePlayerblae = false;
    /// False from a mismatch until a person is to move again.
    bool turnDone = false;
    int player1point = 0;
    int player2point = 0;
    /// The first card of this go, once it has been turned.
    Ref<Card> SlectedCard;

    Side mover() const { return Player1playeing ? Side::Red : Side::Blue; }
    bool allFound() const { return player1point + player2point >= kPairs; }
    bool takesTaps() const { return turnDone && !computerIsToMove(); }

    void play(const Sound& sound) const { audioSource->playOnce(sound); }
    /// Scores a pair for the side to move.
    void awardPair();
    /// Once a pair has left the table: the same side goes again, or the match is over.
    void playOn();
    void passTurn();

    void onCreate() override { instance = this; }
    void onStart() override;

private:
    Routine GameStat();
    /// Every second card is made the partner of the one before it.
    Routine CardSet(Ref<Card> card);
    CardType_MemeoryGame drawUnusedType();
    void MoveCard();
    Routine WaitMove();

    bool computerIsToMove() const { return !Player1playeing && Bot->Dificulty != None; }
    void showTurn() const;
    void paintTableFor(Side side) const;
    void beginGo();
    void GameOvers();
    Routine LoadLevelAfterDelay(double time);

    /// Waits for its partner during the deal.
    Ref<Card> oldcard;
    /// The types that have been dealt.
    std::vector<int> spawnedno;
    /// The place of each of `CardHolder`'s children.
    std::vector<Vec2> Moveddno;
};

inline GameManager_MemoryGame& match() { return *GameManager_MemoryGame::instance; }

} // namespace vantorel::memorycards
