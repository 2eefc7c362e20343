/*
 * Plays the game through a rig that taps buttons and steps frames, and checks the match manager,
 * controller and screen against what the rules should give. Most tests enter a match through the
 * hub and lobby, then either press lanes or call SpawnSheeps to put a sheep straight into one.
 * Waits carry a time limit, so a rule that never comes true fails the test instead of hanging it.
 * The computer's choices of lane and kind are also tested as plain functions, without a scene.
 */
#include <gtest/gtest.h>

#include "games/sheepfight/computer.h"
#include "games/sheepfight/game.h"
#include "games/sheepfight/lobby.h"
#include "games/sheepfight/screen.h"
#include "tools/rig/rig.h"

namespace vantorel::sheepfight {
namespace {

// Kinds as SpawnSheeps and hardLane take them. The numbers expected below rest on weights of 10,
// 20 and 40 and on 3, 5 and 8 points for lamb, sheep and ram.
constexpr int kLamb = 0;
constexpr int kSheep = 1;
constexpr int kRam = 2;

class SheepFight : public testing::Test {
protected:
    // These look the objects up on each call, because a change of scene replaces what an earlier
    // call found.
    static GameManager_SheepFight& match() { return GameManager_SheepFight::Instance(); }
    static GameController_SheepFight& controller() {
        return scene().get<GameController_SheepFight>();
    }
    static GameUI_SheepFight& screenUI() { return scene().get<GameUI_SheepFight>(); }
    static StartGameCountDown_SheepBattle& gate() {
        return scene().get<StartGameCountDown_SheepBattle>();
    }
    // White's lanes come first, from 0; black's follow from kLanes, so kLanes + 2 is black's lane
    // 2.
    static Object& laneArea(int index) { return *gate().lane.at(static_cast<std::size_t>(index)); }
    static std::vector<Sheep_SheepFight*> sheepOnField() {
        return scene().findAll<Sheep_SheepFight>();
    }

    /// From the hub into the lobby, past the account panel of the first visit.
    void openLobby() {
        rig.open(kGame);
        if (rig.reachable("New farm")) rig.tapButton("New farm");
    }
    /// Into a match, once its lanes can be pressed.
    void enterMatch(Mode mode) {
        openLobby();
        rig.chooseMode(mode);
        ASSERT_TRUE(rig.waitUntil([] {
            // The lookup gives null until the play scene is there, so the pointer is tested before
            // the flag.
            auto* found = scene().find<StartGameCountDown_SheepBattle>();
            return found && found->gameStarted;
        }));
    }

    // GoogleTest builds the fixture anew for each test, and with it the rig.
    Rig rig{kGame};
};

// A lamb that catches up with a ram pushes alone once the ram has walked on, so a black sheep
// sent then meets a white that will not look again, and must count itself. Every weight that goes
// into a lane comes out of it again, and a score never falls below 0.
TEST_F(SheepFight, LaneWeightsCountEachPushingSheepOnceAndReturnToZero) {
    enterMatch(Mode::Two);
    constexpr int kLane = 2;
    // White's pushing weight first, then black's.
    const auto weights = [] { return std::pair{match().wWeights[kLane], match().bWeights[kLane]}; };
    controller().SpawnSheeps(true, kRam, kLane);
    // The head start puts the ram in front, so that the lamb comes up from behind.
    rig.wait(1.5);
    controller().SpawnSheeps(true, kLamb, kLane);
    // Only the lamb's 10 is in: it ran into the ram, while the ram found nothing ahead and was
    // never counted.
    ASSERT_TRUE(rig.waitUntil([&] { return weights() == std::pair{10, 0}; }, 5));
    EXPECT_EQ(match().LaneDirection(kLane), 1);
    ASSERT_TRUE(rig.waitUntil([] { return match().bScore == match().MAX_SCORE - 8; }, 30))
        << "the ram walks on and scores";

    controller().SpawnSheeps(false, kSheep, kLane);
    ASSERT_TRUE(rig.waitUntil(
        [&] {
            // The lamb's 10 is still in and the black sheep adds its own 20, so the lane now moves
            // down, towards white's end.
            return weights() == std::pair{10, 20};
        },
        20))
        << "the black sheep that meets a pushing white counts itself";
    // Set below the sheep's 5 points, so that its crossing would go under 0 without the limit.
    match().wScore = 3;
    ASSERT_TRUE(rig.waitUntil([] { return sheepOnField().empty(); }, 90));
    // The lamb is pushed out at its own end without scoring, and the black sheep follows and
    // scores; each takes its weight along.
    EXPECT_EQ(weights(), (std::pair{0, 0}));
    EXPECT_EQ(match().wScore, 0) << "the sheep's 5 points take white's 3 down to 0, no further";
    // The ram never pushed, so its 40 stays, while the lamb, which did, took its 10 out again.
    EXPECT_EQ(match().winstaceWeights[kLane], 40) << "the ram crossed unopposed";
    EXPECT_EQ(match().binstaceWeights[kLane], 0);
}

TEST_F(SheepFight, EvenGroupsStandUntilAnotherSheepTipsTheBalance) {
    enterMatch(Mode::Two);
    constexpr int kLane = 0;
    controller().SpawnSheeps(true, kSheep, kLane);
    controller().SpawnSheeps(false, kSheep, kLane);
    // White's meeting adds both weights in the same call, so black's can be checked next without
    // another wait.
    ASSERT_TRUE(rig.waitUntil([] { return match().wWeights[kLane] == 20; }, 20));
    EXPECT_EQ(match().bWeights[kLane], 20);
    const float y = sheepOnField().front()->object().position().y;
    rig.wait(1);
    // 20 against 20 gives a lane direction of 0, and the pair must not drift at all.
    EXPECT_FLOAT_EQ(sheepOnField().front()->object().position().y, y);

    controller().SpawnSheeps(false, kLamb, kLane);
    // The lamb has to walk up and meet the group first; then 20 stands against 30.
    ASSERT_TRUE(rig.waitUntil([] { return match().LaneDirection(kLane) == -1; }, 30));
    rig.wait(1);
    // Down the screen is black's way.
    EXPECT_LT(sheepOnField().front()->object().position().y, y);
}

// An unopposed sheep scores on its way out and leaves its weight in the instance weights, which the
// computer goes by.
TEST_F(SheepFight, AnUnopposedSheepScoresAtTheFarEndAndStaysInTheInstanceWeights) {
    enterMatch(Mode::Two);
    controller().SpawnSheeps(true, kLamb, 4);
    ASSERT_TRUE(rig.waitUntil([] { return sheepOnField().empty(); }, 30));
    EXPECT_EQ(match().bScore, match().MAX_SCORE - 3);
    // The lamb never pushed, so cross leaves its 10 here. The pushing weight below was never added
    // to.
    EXPECT_EQ(match().winstaceWeights[4], 10);
    EXPECT_EQ(match().wWeights[4], 0);
}

// A press puts the side's next sheep down at once; it walks when the side's wait is over, in the
// lane pressed last, and the lane is closed while a sheep stands at its start.
TEST_F(SheepFight, APressPutsASheepDownThatWalksInTheLastLanePressedOnceTheWaitIsOver) {
    enterMatch(Mode::Two);
    rig.tap(laneArea(1));
    ASSERT_EQ(controller().wSpawnPositions[1]->childCount(), 1);
    const Sheep_SheepFight& walker =
        controller().wSpawnPositions[1]->childAt(0).get<Sheep_SheepFight>();
    EXPECT_TRUE(walker.isMoving) << "at the start the side is ready, and it walks at once";
    // The press takes one sheep from the queue, and it is not filled up at once.
    EXPECT_EQ(std::ssize(controller().sheeps), kQueueLength - 1);
    EXPECT_FALSE(laneArea(1).get<Collider>().enabled()) << "while the sheep is at its start";

    rig.tap(laneArea(2));
    // The first sheep has used up the side's readiness, so this one is put down but has to wait.
    ASSERT_TRUE(controller().currentSheep);
    Sheep_SheepFight& waiting = *controller().currentSheep;
    EXPECT_FALSE(waiting.isMoving);
    // With a sheep already waiting, a press elsewhere moves that sheep and puts down no second
    // one.
    rig.tap(laneArea(4));
    EXPECT_EQ(waiting.laneIndex, 4);
    // The waiting sheep has left lane 2, so its start is free again in the same moment.
    EXPECT_TRUE(laneArea(2).get<Collider>().enabled());
    ASSERT_TRUE(rig.waitUntil([&] { return waiting.isMoving; }, 6));
    EXPECT_EQ(waiting.laneIndex, 4);
    // The sheep must really stand in lane 4, not just carry its number.
    EXPECT_NEAR(waiting.object().position().x, controller().wSpawnPositions[4]->position().x,
                1e-4f);
    ASSERT_TRUE(rig.waitUntil([] { return laneArea(1).get<Collider>().enabled(); }, 6))
        << "once the first sheep has left its start";
}

// A sheep hidden inside a lane's start says nothing of leaving; the lane must open all the same.
TEST_F(SheepFight, ALaneOpensAgainWhenTheSheepAtItsStartIsHidden) {
    enterMatch(Mode::Two);
    controller().SpawnSheeps(true, kLamb, 3);
    // A few frames let the lane's start notice the sheep and switch the lane off.
    rig.step(3);
    ASSERT_FALSE(laneArea(3).get<Collider>().enabled());
    sheepOnField().front()->object().setActive(false);
    // CheckSheep::onFrame counts what is really inside, finds 0 and opens the lane.
    rig.step(2);
    EXPECT_TRUE(laneArea(3).get<Collider>().enabled());
}

TEST_F(SheepFight, PressesThatHaveNoSheepToSendDoNothing) {
    enterMatch(Mode::Easy);
    rig.tap(laneArea(kLanes + 2));
    EXPECT_FALSE(controller().CurentBlackSheep) << "against the computer black has no queue";
    EXPECT_EQ(laneArea(kLanes + 2).childCount(), 0) << "and the lane does not light up";

    // One sheep fewer than the cards show.
    controller().sheeps.resize(kShownKinds - 1);
    rig.tap(laneArea(0));
    EXPECT_FALSE(controller().currentSheep) << "a queue too short to show three kinds";
    // The presses must also pass without the engine recording a fault.
    EXPECT_TRUE(engine().faults().empty());
}

TEST_F(SheepFight, TheComputerSendsAtItsLevelsPace) {
    for (const auto& [mode, first, later] :
         {std::tuple{Mode::Easy, 5.0, 8.0}, {Mode::Normal, 4.0, 6.0}, {Mode::Hard, 0.0, 1.0}}) {
        openLobby();
        // enterMatch would wait for the lanes to open, and that time belongs to the measurement:
        // Hard is expected to send at 0 s.
        rig.chooseMode(mode);
        std::vector<double> sends;
        std::vector<Ref<Sheep_SheepFight>> seen;
        double since = 0;
        // From the controller's start, with the first frame of the play scene.
        ASSERT_TRUE(rig.waitUntil([] { return scene().find<GameController_SheepFight>(); }));
        // The limit leaves room for the slowest level: Easy needs 5 + 8 + 8 = 21 s for three
        // sends.
        while (sends.size() < 3 && since < 30) {
            for (Sheep_SheepFight* sheep : sheepOnField()) {
                // A sheep stays on the field for many frames but is one send, noted in the frame
                // where it first appears.
                if (std::ranges::find(seen, sheep) != seen.end()) continue;
                seen.emplace_back(*sheep);
                sends.push_back(since);
            }
            rig.step();
            since += clock().delta();
        }
        ASSERT_EQ(sends.size(), 3u) << nameOf(mode);
        EXPECT_NEAR(sends[0], first, 0.1) << nameOf(mode);
        // The gap between sends is measured by itself, so a late first send does not upset it.
        EXPECT_NEAR(sends[1] - sends[0], later, 0.1) << nameOf(mode);
        // Back to the hub, since the next level starts from there through openLobby.
        rig.tapButton("Exit");
        ASSERT_TRUE(rig.waitUntil([&] { return rig.atHub(); }, 5));
        rig.settle();
    }
}

TEST(SheepFightComputer, HardWeighsTheLanesWithARunningTotal) {
    using W = GameManager_SheepFight::Weights;
    struct Case {
        int kind;
        W white;
        W black;
        // An empty lane means that no lane qualifies; chooseLane then picks one at random.
        std::optional<int> lane;
    };
    for (const Case& c : {
             // A lamb answers 30 in an otherwise empty lane but not 60. In the last case 80 is
             // again within reach, because black's 60 from lane 0 brings the total down to 20.
             Case{kLamb, {0, 30, 0, 0, 0}, {0, 0, 0, 0, 0}, 1},
             Case{kLamb, {40, 0, 0, 0, 40}, {20, 0, 0, 0, 0}, 4},
             Case{kLamb, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, std::nullopt},
             Case{kLamb, {0, 60, 0, 0, 0}, {0, 0, 0, 0, 0}, std::nullopt},
             // Out of reach in lane 1, but black already holds lane 3.
             Case{kLamb, {0, 60, 0, 20, 0}, {0, 0, 0, 20, 0}, 3},
             // Black's weight in lane 0 carries on into the total for lane 2.
             Case{kLamb, {0, 0, 80, 0, 0}, {60, 0, 0, 0, 0}, 2},
         }) {
        EXPECT_EQ(hardLane(c.kind, c.white, c.black), c.lane);
    }
    // A sheep of black's alone gives Normal no reason to choose a lane.
    EXPECT_EQ(normalLane({0, 0, 0, 0, 0}, {1, 0, 0, 0, 0}), std::nullopt);
    // White leads by 1 in both lane 0 and lane 2; lane 2, with more white sheep, is the one
    // expected.
    EXPECT_EQ(normalLane({1, 0, 2, 0, 0}, {0, 0, 1, 0, 0}), 2);
}

TEST(SheepFightComputer, HarderLevelsSendLambsLessOften) {
    // A fixed seed makes every run draw the same kinds.
    Random dice(7);
    for (const auto& [level, lambs] : {std::pair{Difulty::Easy, 1.0 / 3},
                                       {Difulty::Normal, 1.0 / 6},
                                       {Difulty::Hard, 1.0 / 9}}) {
        constexpr int kDraws = 9000;
        int drawn = 0;
        for (int i = 0; i < kDraws; ++i) drawn += nextKind(level, dice) == kLamb ? 1 : 0;
        // Of 9000 draws about 3000, 1500 and 1000 should be lambs. The margin of 0.02 is 180
        // draws, narrow enough to tell 1/6 from 1/9.
        EXPECT_NEAR(static_cast<double>(drawn) / kDraws, lambs, 0.02) << nameOf(level);
    }
}

// White falls to 0 first; black following within the 2 s does not turn the loss into a win, and
// the hub is loaded once, with one advertisement.
TEST_F(SheepFight, TheFirstResultStandsAndTheMatchLeavesOnce) {
    enterMatch(Mode::Two);
    // Asks whether there is a result at all, not who won.
    EXPECT_FALSE(screenUI().result()) << "both sides start at full score";
    const int adsBefore = rig.ads();
    match().wScore = 0;
    rig.step();
    // An empty optional does not equal false, so this passes only once white's loss is recorded.
    ASSERT_EQ(screenUI().result(), false);
    EXPECT_EQ(rig.results(), std::vector<std::string>{"black"});
    rig.wait(1);
    // Still inside the 2 s before leaving, so both scores are now 0 and UpdateScore asks for a win
    // in every frame.
    match().bScore = 0;
    // A second way to leave, which must not start a second return.
    screenUI().ExitGame();
    rig.step(3);
    EXPECT_EQ(rig.results(), std::vector<std::string>{"black"});
    ASSERT_TRUE(rig.waitUntil([&] { return rig.atHub(); }, 3));
    // Waits past the first return, so that a second one would show up in the count of
    // advertisements.
    rig.wait(1);
    EXPECT_EQ(rig.ads() - adsBefore, 1);
}

// Against the computer the person alone reads everything: black's strip and the result; black's
// card shows the sheep that the computer sends next from the start.
TEST_F(SheepFight, AgainstTheComputerNothingReadsUpsideDown) {
    for (const Mode mode : {Mode::Two, Mode::Easy}) {
        enterMatch(mode);
        // The cards below this index are white's; the one at kShownKinds is black's.
        EXPECT_TRUE(controller().icons.at(kShownKinds)->icon->object().active());
        // Taken once during play and once more after the result, because the winner's text shows
        // only then.
        std::set<std::string> turned = rig.textsUpsideDownTo(0);
        match().wScore = 0;
        rig.step();
        ASSERT_EQ(rig.results(), std::vector<std::string>{"black"});
        turned.merge(rig.textsUpsideDownTo(0));
        EXPECT_EQ(turned.contains("Black") && turned.contains("BLACK WINS"), mode == Mode::Two)
            << "the top person's own";
        // With two players some text must face the top person; against the computer none may.
        EXPECT_EQ(turned.empty(), mode != Mode::Two);
        ASSERT_TRUE(rig.waitUntil([&] { return rig.atHub(); }, 3));
        rig.settle();
    }
}

TEST_F(SheepFight, TheResetButtonGoesBackToTheLobbyWithoutAnAdvertisement) {
    enterMatch(Mode::Hard);
    const int adsBefore = rig.ads();
    rig.tapButton("Lobby");
    // Two frames are enough because the reset does not wait out the 2 s that the way to the hub
    // takes.
    rig.step(2);
    EXPECT_EQ(scene().name(), kLobbyScene);
    EXPECT_EQ(rig.ads(), adsBefore);
}

TEST_F(SheepFight, TheRegistryForgetsListenersThatAreGoneAndTheManagerHearsNoLoadAfterItGoes) {
    enterMatch(Mode::Two);
    controller().SpawnSheeps(true, kLamb, 0);
    rig.step();
    // Includes the lamb, which began listening when it set off.
    const int listening = match().listenersOf(EVENT_TYPE::GAMEOVER);
    destroy(sheepOnField().front()->object());
    rig.step();
    // Clears out the destroyed lamb's entry, so exactly one listener fewer remains.
    match().RemoveRedundancies();
    EXPECT_EQ(match().listenersOf(EVENT_TYPE::GAMEOVER), listening - 1);
    // Drops every listener of the event, including those still alive.
    match().RemoveEvent(EVENT_TYPE::GAMEOVER);
    EXPECT_EQ(match().listenersOf(EVENT_TYPE::GAMEOVER), 0);

    rig.tapButton("Lobby");
    rig.step(2);
    rig.tapButton("Back");
    ASSERT_TRUE(rig.waitUntil([&] { return rig.atHub(); }, 3));
    // Going through the lobby to the hub changes scenes twice, and neither change may leave a
    // fault behind.
    EXPECT_TRUE(engine().faults().empty());
}

TEST_F(SheepFight, TheAccountPanelOpensByItselfOnlyOnTheFirstVisit) {
    rig.open(kGame);
    EXPECT_TRUE(rig.reachable("New farm"));
    EXPECT_FALSE(rig.reachable("Close")) << "the first time it cannot be cancelled";
    // The first child is the card itself, whose bounds have to cover both play buttons completely.
    const Rect card = scene().find("Your sheep farm")->childAt(0).bounds();
    for (const char* hidden : {"Two players", "Play the computer"}) {
        const Rect button = scene().find(hidden)->bounds();
        EXPECT_TRUE(card.contains(button.min) && card.contains(button.max)) << hidden;
    }
    // Already recorded while the panel is open, before the person has answered it.
    EXPECT_EQ(store().integer(kFirstTimeKey), 1);
    rig.tapButton("New farm");
    EXPECT_EQ(secrets().get(kPrivateKeyKey), settings().keyText);
    EXPECT_EQ(store().text(kNickNameKey), "Guest");

    rig.tapButton("Back");
    ASSERT_TRUE(rig.waitUntil([&] { return rig.atHub(); }, 3));
    rig.open(kGame);
    EXPECT_FALSE(rig.reachable("New farm"));
    rig.tapButton("Account");
    // When the person opens the panel, it can be closed without an answer.
    EXPECT_TRUE(rig.reachable("Close"));
}

TEST_F(SheepFight, AKeyLeftInThePlainStoreMovesToProtectedStorage) {
    store().setText(kPrivateKeyKey, "4321");
    // Marks the first visit as past, so the account panel does not open by itself.
    store().setInteger(kFirstTimeKey, 1);
    rig.open(kGame);
    EXPECT_EQ(secrets().get(kPrivateKeyKey), "4321");
    // The key is moved, not copied: the plain store has no entry left.
    EXPECT_FALSE(store().text(kPrivateKeyKey));
    EXPECT_TRUE(SheepContract_SheepFight::instance->balanceRunning());
    EXPECT_TRUE(scene().get<LobbyUI_SheepFight>().privateKeyInput->masked);
}

TEST_F(SheepFight, AnEmptyKeySetsUpNoAccount) {
    rig.open(kGame);
    rig.tapButton("Use this key");
    EXPECT_EQ(secrets().get(kPrivateKeyKey), "");
    EXPECT_FALSE(store().text(kNickNameKey));
    EXPECT_FALSE(SheepContract_SheepFight::instance->balanceRunning());
}

// One balance routine, however often the account is set up, and it never makes a manager in a
// scene that has none.
TEST_F(SheepFight, TheAccountTouchesOnlyAManagerThatIsThere) {
    openLobby();
    // Sets the account up three more times, where a second balance routine or contract object
    // could appear.
    for (int i = 0; i < 3; ++i) {
        rig.tapButton("Account");
        rig.tapButton("New farm");
    }
    rig.tapButton("Back");
    ASSERT_TRUE(rig.waitUntil([&] { return rig.atHub(); }, 3));
    // Gives a balance routine that is still running time to act in the hub, where there is no
    // match.
    rig.wait(3);
    EXPECT_EQ(scene().find<GameManager_SheepFight>(), nullptr);
    EXPECT_EQ(scene().findAll<SheepContract_SheepFight>().size(), 1u);
}

TEST_F(SheepFight, TheLevelChosenInTheLobbyIsTheComputersInTheMatch) {
    openLobby();
    rig.chooseMode(Mode::Hard);
    EXPECT_EQ(GameManager_SheepFight::Modes, Difulty::Hard);
    // Returning to the lobby drops the Hard of the last match.
    rig.tapButton("Lobby");
    rig.step(2);
    EXPECT_EQ(GameManager_SheepFight::Modes, Difulty::Easy) << "the lobby starts at easy";
    rig.tapButton("Play the computer");
    rig.step(2);
    EXPECT_TRUE(rig.shows("Easy") && !rig.shows("Normal"));
    rig.tapButton("Play");
    // The slider was not moved, so the level has to come from the lobby's own start value.
    rig.step(2);
    EXPECT_EQ(GameManager_SheepFight::Modes, Difulty::Easy) << "an untouched slider";
}

} // namespace
} // namespace vantorel::sheepfight
