#pragma once

#include "games/findmatch/card.h"

namespace vantorel::findmatch {

inline constexpr int kRounds = 6;
/// Each second round deals three cards more to each side.
inline constexpr int kCardsAdded = 3;
inline constexpr int kCardsInARow = 3;
inline constexpr double kRememberingSeconds = 5;
inline constexpr double kSelectingSeconds = 6;

/// A side's cues to what it is to do now.
struct Prompts {
    Ref<Object> remember;
    Ref<Object> find;
};

struct Table {
    /// The kinds of card.
    std::vector<CardSriptableObject> CardTypes;
    Template cardTemplate;
    /// The parents of each side's cards: the deck, from which the slots lie at `slotOf`.
    Ref<Object> Player1cardHolder;
    Ref<Object> Player2cardHolder;
    Ref<SelctionCard_FindMatch> Selctioncard;
    /// Cards dealt to each side in the round; the first round adds three to this.
    int noOfCardSpawn = 0;
    Ref<Label> player1Pointtext;
    Ref<Label> player2Pointtext;
    /// The seconds left in a phase, on a clock that is shown only then. The dial's filled share is
    /// the share of the phase that is left.
    Ref<Object> stopwatch;
    Ref<Label> timeCounter;
    Ref<Sprite> timeDial;
    std::array<Prompts, 2> prompts;
    Ref<Object> redWinPanel;
    Ref<Object> blueWinPanel;
    Ref<Object> drawPanel;
    /// Seconds between the computer's answers.
    double botDecisionTime = 1.25;
    Ref<AudioSource> audioSource;
    const Sound* Flipaudio = nullptr;
    const Sound* Winsclip = nullptr;
    const Sound* drawClip = nullptr;
};

/// Six rounds: deal, five seconds to remember, six to find the shown kind, and collect. The side
/// with more points wins.
class GameManager_FindMatch : public With<Table> {
public:
    /// The computer's chance, in per cent, of a right answer. None is two people.
    enum Mode : int { None = 0, Easy = 50, Normal = 75, Hard = 90 };

    static inline Ref<GameManager_FindMatch> instance;

    Mode BotMode = None;
    /// Rounds dealt so far.
    int roundofGame = 0;
    /// Each side's cards of the round, in the order in which they were made.
    std::array<std::vector<Ref<Card>>, 2> cards;
    /// For each slot, the index of the card that was dealt to it.
    std::vector<int> CardArangedofplayer1;
    std::vector<int> CardArangedofplayer2;
    int Player1Points = 0;
    int Player2Points = 0;
    /// The face-up phase, and the answer phase.
    bool RememberingCard = false;
    bool GameStart = false;
    float RememberingTimer = 0;
    float SelctingTimer = 0;
    /// The computer's answers in this round.
    int Desided = 0;

    /// Where slot `index` lies on its holder: rows of three, going away from the middle.
    static Vec2 slotOf(int index);

    const std::vector<Ref<Card>>& cardsOf(Side side) const { return cards.at(index(side)); }
    bool computerPlays() const { return BotMode != None; }
    /// Adds a point to a side, or takes one away but not below zero.
    void score(Side side, int change);
    void play(const Sound& sound) const { audioSource->playOnce(sound); }
    /// The end of a round: starts when the answers open.
    Routine WaitForNextRound();
    /// The card that the computer answers with: blue's first open card of the kind to find, or
    /// of any other kind.
    Card* botChoice(bool right) const;

    /// Back to the hub without an advertisement, the screen upright again.
    static void LoadMenu();

    void onCreate() override { instance = this; }
    void onStart() override;
    void onFrame() override;

private:
    static std::size_t index(Side side) { return side == Side::Red ? 0 : 1; }

    Routine GameStat();
    void CardSpawn();
    Routine CardFoldAnimation();
    Routine BotDisionstakeTime();
    std::vector<int>& dealtOf(std::size_t side) {
        return side == 0 ? CardArangedofplayer1 : CardArangedofplayer2;
    }
    /// The card of a side that was dealt to a slot.
    Object& dealtCard(std::size_t side, int slot);
    int drawUndealt(const std::vector<int>& dealt);
    void showTime(float& timer, double phaseSeconds);
    void GameOver();
    Routine LoadLevelAfterDelay(double time);
};

inline GameManager_FindMatch& match() { return *GameManager_FindMatch::instance; }

} // namespace vantorel::findmatch
