/*
 * Runs the match as a cycle of routines. `CardSpawn` makes the cards, and `CardFoldAnimation`
 * deals and shows them. The cards then turn themselves down and set off the middle card, which
 * opens the answers and starts `WaitForNextRound`. That routine collects the cards and either
 * calls `CardSpawn` again or ends the match. The flags `RememberingCard` and `GameStart` tell the
 * clock, the prompts and the computer which phase is on.
 */
#include "games/findmatch/match.h"

#include "games/common/bot_mode_menu.h"

namespace vantorel::findmatch {
namespace {

constexpr double kPauseBeforeDeal = 1;
constexpr double kDealBeat = 0.2;
constexpr double kDealFlightSeconds = 0.25;
/// The dealt cards lie face down this long before they turn up together.
constexpr double kPauseBeforeShowing = 1;
constexpr double kPauseBeforeFolding = 0.5;
constexpr double kFoldSeconds = 1;
constexpr double kCollectBeat = 0.3;
constexpr double kCollectFlightSeconds = 0.5;
constexpr double kPauseAfterCollecting = 0.2;
constexpr double kResultPause = 2;
constexpr int kPercent = 100;
constexpr kit::Swell kScoreSwell{.amount = Vec2{0.35f}, .seconds = 0.4};

} // namespace

// Slot 0 lies at (-2, -4) and slot 4, the middle of the second row, at (0, -6).
Vec2 GameManager_FindMatch::slotOf(int index) {
    constexpr float kPitch = 2;
    return {static_cast<float>(index % kCardsInARow) * kPitch - kPitch,
            -4 - kPitch * static_cast<float>(index / kCardsInARow)};
}

void GameManager_FindMatch::onStart() {
    BotMode = forChosenLevel({Easy, Normal, Hard}, None);
    start(GameStat());
}

Routine GameManager_FindMatch::GameStat() {
    co_await until([] { return Timer_Counter::instance->GameStart; });
    co_await seconds(kPauseBeforeDeal);
    destroyObjectOf(BotMode_Findmatch::instance);
    if (computerPlays()) start(BotDisionstakeTime());
    CardSpawn();
}

void GameManager_FindMatch::CardSpawn() {
    // Tested before the round is counted, so the first round adds cards too. Starting from zero,
    // the six rounds deal 3, 3, 6, 6, 9 and 9 to each side.
    if (roundofGame % 2 == 0) noOfCardSpawn += kCardsAdded;
    ++roundofGame;
    const std::array holders{Player1cardHolder, Player2cardHolder};
    const std::array tags{kPlayer1Tag, kPlayer2Tag};
    for (int made = 0; made < noOfCardSpawn; ++made) {
        // One pick serves both sides, which is why a kind drawn from red's cards can be found
        // among blue's as well.
        const CardSriptableObject& asset = random().pick(CardTypes);
        for (std::size_t side = 0; side < cards.size(); ++side) {
            Card& card =
                holders[side]->spawn(cardTemplate, {.name = "Card", .tag = tags[side]}).get<Card>();
            card.assign(asset);
            cards[side].emplace_back(card);
        }
    }
    start(CardFoldAnimation());
}

Object& GameManager_FindMatch::dealtCard(std::size_t side, int slot) {
    const int dealt = dealtOf(side).at(static_cast<std::size_t>(slot));
    return cards.at(side).at(static_cast<std::size_t>(dealt))->object();
}

// Draws again until the index is new: with three cards and 2 and 0 dealt, only 1 can come back. It
// needs at least one undealt card, or it would never return.
int GameManager_FindMatch::drawUndealt(const std::vector<int>& dealt) {
    int drawn = random().below(noOfCardSpawn);
    while (std::ranges::count(dealt, drawn) > 0) drawn = random().below(noOfCardSpawn);
    return drawn;
}

Routine GameManager_FindMatch::CardFoldAnimation() {
    for (int slot = 0; slot < noOfCardSpawn; ++slot) {
        // The two sides are shuffled apart, so that neither can copy the other.
        for (std::size_t side = 0; side < cards.size(); ++side)
            dealtOf(side).push_back(drawUndealt(dealtOf(side)));
        play(*Flipaudio);
        co_await seconds(kDealBeat);
        for (std::size_t side = 0; side < cards.size(); ++side)
            moveLocalTo(dealtCard(side, slot), slotOf(slot), kDealFlightSeconds);
    }
    co_await seconds(kPauseBeforeShowing);
    for (const std::vector<Ref<Card>>& side : cards) {
        for (const Ref<Card>& card : side) {
            card->turnFaceUp();
            card->start(card->RememberingCardDone());
        }
    }
    RememberingTimer = static_cast<float>(kRememberingSeconds);
    RememberingCard = true;
    co_await seconds(1);
    // Set while the cards are still face up, well before the answers open. `onFrame` does not
    // count it down until then.
    SelctingTimer = static_cast<float>(kSelectingSeconds);
}

Routine GameManager_FindMatch::BotDisionstakeTime() {
    // Started once and runs through all rounds, sleeping while the answers are closed. At the
    // default 1.25 seconds, at most four tries fit into the six seconds.
    while (true) {
        co_await until([] { return match().GameStart; });
        co_await seconds(botDecisionTime);
        if (Desided < noOfCardSpawn) {
            // Once the right cards are gone, a right answer finds nothing to turn.
            if (Card* card = botChoice(random().below(kPercent) < BotMode)) card->SlectingAnser();
            // A try counts even if it found no card to turn.
            ++Desided;
        }
    }
}

Card* GameManager_FindMatch::botChoice(bool right) const {
    const CardType wanted = Selctioncard->SeletionType.Cardtype;
    for (const Ref<Card>& card : cardsOf(Side::Blue)) {
        // Comparing with `right` lets one test serve both cases: if `right` is false, a card of
        // the wanted kind is passed over and the first other open card is taken.
        if (card->answerable() && (card->cardType.Cardtype == wanted) == right) return card.get();
    }
    return nullptr;
}

void GameManager_FindMatch::score(Side side, int change) {
    int& points = side == Side::Red ? Player1Points : Player2Points;
    points = std::max(points + change, 0);
    kit::showScore(*(side == Side::Red ? player1Pointtext : player2Pointtext), points, kScoreSwell);
}

void GameManager_FindMatch::onFrame() {
    // The answer phase goes first, so the remembering clock can run only while the answers are
    // closed.
    if (GameStart) {
        showTime(SelctingTimer, kSelectingSeconds);
    } else if (RememberingCard) {
        showTime(RememberingTimer, kRememberingSeconds);
    }
    stopwatch->setActive(GameStart || RememberingCard);
    for (const Prompts& side : prompts) {
        side.remember->setActive(RememberingCard && !GameStart);
        side.find->setActive(GameStart);
    }
}

void GameManager_FindMatch::showTime(float& timer, double phaseSeconds) {
    // `timer` is the caller's own field and keeps falling from frame to frame. With 1.5 of 6
    // seconds left, the dial is a quarter full.
    timer -= clock().delta();
    // Whole seconds, rounded as printing does, and never "-0".
    timeCounter->text = fmt::format("{:.0f}", std::max(timer, 0.0f));
    timeDial->filled = std::clamp(timer / static_cast<float>(phaseSeconds), 0.0f, 1.0f);
}

Routine GameManager_FindMatch::WaitForNextRound() {
    co_await seconds(kSelectingSeconds);
    Selctioncard->showingcard = false;
    // Closes the answers before the cards fold, so that a late touch on an open card scores
    // nothing.
    GameStart = false;
    Desided = 0;
    co_await seconds(kPauseBeforeFolding);

    Selctioncard->turnTo(euler(0, 0, 0), kFoldSeconds);
    Selctioncard->source->play();
    for (const std::vector<Ref<Card>>& side : cards) {
        for (const Ref<Card>& card : side) rotateTo(card->object(), euler(0, 0, 0), kFoldSeconds);
    }
    co_await seconds(kFoldSeconds);

    // The deal adds to both sides' lists together, so the length of one serves for both.
    for (int slot = 0; slot < std::ssize(CardArangedofplayer1); ++slot) {
        for (std::size_t side = 0; side < cards.size(); ++side)
            moveLocalTo(dealtCard(side, slot), {}, kCollectFlightSeconds);
        co_await seconds(kCollectBeat);
    }
    co_await seconds(kPauseAfterCollecting);

    // The old cards leave their holders at once, so that the next deal is all that they hold.
    for (std::vector<Ref<Card>>& side : cards) {
        for (const Ref<Card>& card : side) {
            card->object().setParent(nullptr);
            destroy(card->object());
        }
        side.clear();
    }
    // The next deal must start with empty lists. If the indices 0 to 2 of a three-card round
    // stayed, `drawUndealt` would find no free card in the next one and loop forever.
    CardArangedofplayer1.clear();
    CardArangedofplayer2.clear();
    // `CardSpawn` has already counted the round just played, so this is 6 after the sixth and no
    // seventh is dealt.
    if (roundofGame < kRounds) {
        CardSpawn();
    } else {
        GameOver();
    }
}

void GameManager_FindMatch::GameOver() {
    if (Player1Points == Player2Points) {
        drawPanel->setActive(true);
        play(*drawClip);
    } else {
        (Player1Points > Player2Points ? redWinPanel : blueWinPanel)->setActive(true);
        play(*Winsclip);
    }
    start(LoadLevelAfterDelay(kResultPause));
}

void GameManager_FindMatch::LoadMenu() {
    screen().orientation = Orientation::Portrait;
    scene().load(kHub);
}

Routine GameManager_FindMatch::LoadLevelAfterDelay(double time) {
    co_await seconds(time);
    screen().orientation = Orientation::Portrait;
    ReturnToHub();
}

} // namespace vantorel::findmatch
