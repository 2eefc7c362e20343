/*
 * Deals the cards and then leads the match from go to go. GameStat waits for the countdown and
 * spawns the deck, CardSet pairs it, and WaitMove lays it out and opens play. After that the cards
 * drive it: a pair calls awardPair and then playOn, a mismatch calls passTurn, and beginGo gives
 * the go to the computer or to a person. Once the pairs are all found, GameOvers shows the winner.
 */
#include "games/memorycards/match.h"

#include "games/common/bot_mode_menu.h"

namespace vantorel::memorycards {
namespace {

constexpr double kPauseBeforeDeal = 1;
/// The deck lies this long before its cards are paired and the first is dealt.
constexpr double kDeckPause = 0.1;
constexpr double kDealBeat = 0.2;
constexpr double kDealFlightSeconds = 1;
constexpr kit::Swell kScoreSwell{.amount = Vec2{0.35f}};
constexpr double kResultPause = 2;

} // namespace

void GameManager_MemoryGame::onStart() {
    Bot->setLevel(forChosenLevel({Easy, Normal, Hard}, None));
    start(GameStat());
}

Routine GameManager_MemoryGame::GameStat() {
    co_await until([] { return Timer_Counter::instance->GameStart; });
    co_await seconds(kPauseBeforeDeal);
    destroyObjectOf(BotMode_Findmatch::instance);
    for (std::size_t made = 0; made < Spawnpoint.size(); ++made)
        start(CardSet(CardHolder->spawn(cardTemplate, {.name = "Card"}).get<Card>()));
    BannerAd::ShowBannerAd();
    MoveCard();
}

Routine GameManager_MemoryGame::CardSet(Ref<Card> card) {
    co_await seconds(kDeckPause);
    // The first card of two waits here and the second pairs them, so cards 0 and 1 share a type,
    // then 2 and 3. An odd number of cards would leave the last without a partner.
    if (!oldcard) {
        oldcard = card;
        co_return;
    }
    const CardType_MemeoryGame type = drawUnusedType();
    for (const Ref<Card>& each : {card, oldcard}) {
        each->card.Type = type;
        each->iconimage->back = icon.at(static_cast<std::size_t>(type));
    }
    oldcard->Matchingcard = card;
    card->Matchingcard = std::exchange(oldcard, nullptr);
}

CardType_MemeoryGame GameManager_MemoryGame::drawUnusedType() {
    // Draws again until the type is new. That can only end while fewer than kPairs types are
    // taken, so there is room for nine calls.
    int type = random().below(kPairs);
    while (std::ranges::count(spawnedno, type) > 0) type = random().below(kPairs);
    spawnedno.push_back(type);
    return static_cast<CardType_MemeoryGame>(type);
}

void GameManager_MemoryGame::MoveCard() {
    Moveddno = Spawnpoint;
    random().shuffle(Moveddno);
    start(WaitMove());
}

Routine GameManager_MemoryGame::WaitMove() {
    co_await seconds(kDeckPause);
    for (const Vec2 point : Spawnpoint) {
        // Finds the child that was given this place. If the places A, B, C are shuffled to C, A,
        // B, then A goes to child 1, B to child 2 and C to child 0.
        const auto index = std::ranges::find(Moveddno, point) - Moveddno.begin();
        Object& card = CardHolder->childAt(static_cast<int>(index));
        play(*Flipaudio);
        moveTo(card, point, kDealFlightSeconds);
        card.get<Card>().turnFaceDown(kDealFlightSeconds);
        co_await seconds(kDealBeat);
    }
    GamePlayerblae = true;
    showTurn();
}

void GameManager_MemoryGame::awardPair() {
    int& points = Player1playeing ? player1point : player2point;
    kit::showScore(*(Player1playeing ? redScore : blueScore), ++points, kScoreSwell);
    play(sounds::kPoint);
}

void GameManager_MemoryGame::playOn() {
    GamePlayerblae = true;
    if (allFound()) {
        GameOvers();
    } else {
        beginGo();
    }
}

void GameManager_MemoryGame::passTurn() {
    Player1playeing = !Player1playeing;
    showTurn();
    beginGo();
}

void GameManager_MemoryGame::showTurn() const {
    paintTableFor(mover());
    turns.show(mover());
}

void GameManager_MemoryGame::paintTableFor(Side side) const {
    TurnImage->colour = side == Side::Red ? redcolr : Bluecolor;
    camera().background = groundOf(side);
}

void GameManager_MemoryGame::beginGo() {
    if (computerIsToMove()) {
        Bot->start(Bot->BotTurn());
    } else {
        turnDone = true;
    }
}

void GameManager_MemoryGame::GameOvers() {
    // Nine pairs cannot be split evenly, so there is no draw: 5 to 4 is the closest result.
    const Side winner = player2point < player1point ? Side::Red : Side::Blue;
    (winner == Side::Red ? RedWin : BlueWin)->setActive(true);
    // The loser may have found the last pair, so the table takes the winner's colour while the
    // banner to hide is the mover's.
    paintTableFor(winner);
    (Player1playeing ? turns.red : turns.blue)->setActive(false);
    play(*Winsclip);
    start(LoadLevelAfterDelay(kResultPause));
    BannerAd::HidBannerAd();
}

Routine GameManager_MemoryGame::LoadLevelAfterDelay(double time) {
    co_await seconds(time);
    screen().orientation = Orientation::Portrait;
    ReturnToHub();
}

} // namespace vantorel::memorycards
