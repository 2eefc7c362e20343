/*
 * Runs one round as a chain of coroutines: cups slide to their slots, their marks go to the
 * routes, coin and buttons are made, and the coin hops until it stays under one cup. From then on
 * onFrame drives the swaps, one at a time, until their count is used up, and then switches on the
 * answers and the timer. Slots stay fixed while cups move, so the list of cups, indexed by slot,
 * has to change with every swap. The match in holder() outlives the board and has to exist before
 * onStart.
 */
#include "games/trickycups/board.h"

#include "games/trickycups/match.h"
#include "games/trickycups/result.h"
#include "games/trickycups/sounds.h"

namespace vantorel::trickycups {
namespace {

constexpr double kPlaceSeconds = 1;
constexpr double kButtonsPause = 1;
constexpr double kHopSeconds = 1;
constexpr double kPauseBeforeSwaps = 2;
/// After a swap has started, this long passes before the board sees whether it was the last.
constexpr double kCheckAfterSwap = 0.5;
/// A cup that the coin is under is lifted this far up and to the right, and swells.
constexpr Vec2 kLift{0.5f, 0.5f};
constexpr Vec2 kLiftSwell{0.5f, 0.5f};

/// The marks that a cup carries, in order.
enum Mark { kAbove, kBelow, kMiddle };

// The mode texts must equal the match's Mode exactly, or no guess is started. A random pick can be
// right too: with three cups, Easy is right in 10 + 90 / 3 = 40 cases out of a hundred.
constexpr std::array<Board_TrickyCups::BotLevel, 3> kBotLevels{
    {{"Easy", 0.3, 10}, {"Medium", 2, 20}, {"Hard", 0.3, 50}}};

} // namespace

void Board_TrickyCups::onStart() {
    shuffleTimeInterval = holder().shuffleTimeInterval;
    startingPos = holder().startingPosition;
    finalResult = object().get<FinalResult_TrickyCups>();
    numberofcups = holder().NumberofCoconuts;
    if (holder().GameStarted) {
        StartingTimeCounter->setActive(false);
        SpawnCoconuts(numberofcups);
    } else {
        start(StartingCoconotSpawn());
    }
    startShuffle = false;
}

Routine Board_TrickyCups::StartingCoconotSpawn() {
    co_await until([] { return holder().GameStarted; });
    SpawnCoconuts(numberofcups);
}

void Board_TrickyCups::SpawnCoconuts(int num) {
    for (int i = 0; i < num; ++i) {
        // With startingPos -1, offset 3 and three cups, the slots lie at x = -3, 0 and 3. The list
        // must already have an entry for each cup, since at() throws beyond its end.
        tempPostion.at(i) = Vec3{startingPos * static_cast<float>(offset), 0, 0};
        Object& cup = object().spawn(coconutPrefab, {.name = "Cup"});
        cup.setPosition(Vec3{SpawnCoconotPositon, 0});
        coconuts.emplace_back(cup);
        startingPos += 1;
    }
    start(CoinSpawn());
}

Routine Board_TrickyCups::CoinSpawn() {
    for (std::size_t i = 0; i < coconuts.size(); ++i)
        moveTo(*coconuts[i], tempPostion.at(i), kPlaceSeconds);
    co_await seconds(kPlaceSeconds);

    for (const Ref<Object>& cup : coconuts) {
        // Each setParent takes the first child away, so child 0 is the mark above, then the one
        // below, then the middle one. The cups have reached their slots by now, and Keep::World
        // leaves the marks there when the cups move on.
        for (Object* route : {RouteUp.get(), RouteDown.get(), Center.get()})
            cup->childAt(0).setParent(route, Keep::World);
    }
    coin = object().spawn(coinSpawnPrefab, {.name = "Coin"});
    coin->setPosition(coinspawnPosition->position());
    co_await endOfFrame();

    SpawnOptionButtons();
    co_await seconds(kButtonsPause);
    start(StartRound());
}

void Board_TrickyCups::addButtons(const Template& prefab, Object& row, int playerid,
                                  std::vector<Ref<Button>>& list) {
    for (int i = 0; i < numberofcups; ++i) {
        Object& made = row.spawn(prefab, {.name = fmt::format("Cup {}", i + 1)});
        auto& button = made.get<AnswerButton>();
        // Counts from 0, like the cups and both players' button lists, though the object's name
        // counts from 1.
        button.buttonNumber = i;
        button.finalresult = finalResult;
        button.playerid = playerid;
        spawnbuttonList.emplace_back(made.get<Button>());
        list.emplace_back(made.get<Button>());
    }
}

void Board_TrickyCups::SpawnOptionButtons() {
    addButtons(ChoiceButtonPrefabPlayer1, *Player1, 1, player1);
    addButtons(ChoiceButtonPrefabPlayer2, *Player2, 2, player2);
}

// The coin runs along the row and back, one cup a second, turning at both ends.
Routine Board_TrickyCups::StartRound() {
    const int n = numberofcups;
    const int hops = random().whole(n, 3 * n - 3);
    logInfo("parentCups {}", hops);
    for (int i = 0; i <= hops; ++i) {
        if (i >= n && returnid == n && !returing) {
            // The index has just stepped past the last cup, so the way back begins at its
            // neighbour. With three cups and six hops the coin visits 0, 1, 2, 1, 0, 1, 2.
            returing = true;
            returnid = n - 2;
            logInfo("we are going back");
        }
        if (returing && returnid < 0) {
            returing = false;
            // From -1 to 1, so that cup 0 is not visited twice in a row.
            returnid += 2;
        }
        Object& cup = *coconuts.at(returnid);
        coin->setParent(&cup, Keep::World);
        correctAnswer = cup;
        moveTo(*coin, cup.position(), kHopSeconds);
        coin->get<AudioSource>().playOnce(kCoinSound);
        if (i > 0) {
            // The cup visited just before lies to the right on the way back and to the left on the
            // way out.
            Object& left = *coconuts.at(returing ? returnid + 1 : returnid - 1);
            // The new cup has not begun to swell, so its scale is the resting size that the old
            // one returns to.
            scaleTo(left, cup.scale(), kHopSeconds);
            // Undoes the lift relative to where the cup is now, which fits because the lift took
            // the same second that the loop waited.
            moveTo(left, left.position() - kLift, kHopSeconds);
        }
        scaleTo(cup, cup.scale() + kLiftSwell, kHopSeconds);
        moveTo(cup, cup.position() + kLift, kHopSeconds);
        coin->setScale(1);
        co_await seconds(kHopSeconds);
        returnid += returing ? -1 : 1;
    }
    // The loop leaves the last cup raised. It comes down over the coin in one second, well within
    // the pause before the swaps.
    scaleTo(*correctAnswer, correctAnswer->scale() - kLiftSwell, kHopSeconds);
    moveTo(*correctAnswer, correctAnswer->position() - kLift, kHopSeconds);
    co_await seconds(kPauseBeforeSwaps);
    startShuffle = true;
}

void Board_TrickyCups::onFrame() {
    if (startShuffle) ShuffleCoconuts();
    if (buttonActivate) switchAnswersOn();
}

// One cup goes over the row and the other under it, so that they pass without touching.
void Board_TrickyCups::ShuffleCoconuts() {
    // StartMove clears canShuffle and a cup sets it again at the end of its last leg, so this is
    // tried every frame but starts nothing while the flag is down.
    if (!holder().canShuffle || NumberOfTimesShuffle <= 0) return;
    const int n = numberofcups;
    int a = random().below(n);
    int b = random().below(n);
    // An equal draw would swap nothing, so it becomes the first two slots, which needs at least
    // two cups. With three cups, five of the nine possible draws end as 0 and 1.
    if (a == b) {
        a = 0;
        b = 1;
    } else if (a > b) {
        std::swap(a, b);
    }
    const auto mark = [this](Mark kind, int slot) {
        // The routes must stand in the order of Mark, which is the index here.
        const Object* route = std::array{RouteUp.get(), RouteDown.get(), Center.get()}[kind];
        return route->childAt(slot).position();
    };
    cupAt(a).StartMove(mark(kAbove, a), mark(kAbove, b), mark(kMiddle, b));
    cupAt(b).StartMove(mark(kBelow, b), mark(kBelow, a), mark(kMiddle, a));
    // Comes after both moves have been given out: cupAt looks cups up by their old slots, and
    // swapping first would send each cup along the other's path.
    Swap(a, b);
    --NumberOfTimesShuffle;
    start(WaitTimeStart());
}

Routine Board_TrickyCups::WaitTimeStart() {
    co_await seconds(kCheckAfterSwap);
    ActivateButton();
}

void Board_TrickyCups::ActivateButton() {
    // Every swap starts one of these checks; those that find swaps still to come do nothing.
    if (NumberOfTimesShuffle > 0) return;
    buttonActivate = true;
    logInfo("Hello");
}

// Against the computer only red's buttons come on: blue's show the computer's pick.
void Board_TrickyCups::switchAnswersOn() {
    if (holder().isVsBOT) {
        for (const Ref<Button>& button : player1) button->interactable = true;
        finalResult->TimerOn = true;
        for (const BotLevel& level : kBotLevels) {
            if (holder().Mode == level.mode && holder().botAnswer) {
                logInfo("Bot is giving answer {}", level.mode);
                start(BotGuess(level));
                // Allows one guess a round; the result sets it again before the next round. The
                // longest wait in the table is 2 seconds, within the default answer time of 5.
                holder().botAnswer = false;
            }
        }
    } else {
        logInfo("activating button");
        for (const Ref<Button>& button : spawnbuttonList) button->interactable = true;
        finalResult->TimerOn = true;
    }
    buttonActivate = false;
}

int Board_TrickyCups::slotOf(const Object& cup) const {
    const auto found = std::ranges::find(coconuts, &cup);
    return found == coconuts.end() ? -1 : static_cast<int>(found - coconuts.begin());
}

Routine Board_TrickyCups::BotGuess(BotLevel level) {
    co_await seconds(level.wait);
    const int roll = random().below(100);
    // Looked up after the wait, as swaps change the cup's slot but not which cup holds the coin.
    int pick = slotOf(*correctAnswer);
    if (roll < level.sure) {
        logInfo("bot has choosen {}", pick);
    } else {
        pick = random().below(numberofcups);
        logInfo("botrandomAnswer {}", pick);
    }
    finalResult->CheckResult(pick, 2);
}

Routine Board_TrickyCups::TimeDelay() { co_await seconds(shuffleTimeInterval); }

void Board_TrickyCups::Exit() {
    for (Object* child : object().children()) child->setActive(false);
    // The match object is kept across scene loads, so it has to be destroyed here, or its scores
    // and level would last beyond this match.
    destroyObjectOf(Gamemanager1_TrickyCups::gamemanager1);
    finalResult->RedWin->setActive(false);
    finalResult->BlueWin->setActive(false);
    screen().orientation = Orientation::Portrait;
    ReturnToHub();
}

} // namespace vantorel::trickycups
