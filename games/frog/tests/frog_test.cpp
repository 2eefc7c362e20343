/*
 * Plays matches through the rig, with taps and real waits, and checks shots, scoring,
 * environments, endings and the computer's levels. Most tests begin with play(), which waits for
 * taps to open and stops the stone, so that a fly or hazard stays where the test puts it. States
 * that would take long to reach are set directly on the manager, and the following frames then act
 * on them. The helpers look the manager up at each call, because every match has its own.
 */
#include <gtest/gtest.h>

#include "games/frog/game.h"
#include "games/frog/match.h"
#include "games/frog/menus.h"
#include "games/frog/tongue.h"
#include "tools/rig/rig.h"

namespace vantorel::frog {
namespace {

// In pixels from the screen's middle: 4 units into each half, well short of the edge of red's area
// at 8.1.
constexpr Vec2 kRedTap{0, -400};
constexpr Vec2 kBlueTap{0, 400};

class Frog : public testing::Test {
protected:
    static Frog_Gamemanager& match() { return *Frog_Gamemanager::Instance; }
    static Frog_Tongue& tongue(Side side) {
        for (Frog_Tongue* found : scene().findAll<Frog_Tongue>()) {
            if (found->side() == side) return *found;
        }
        throw std::runtime_error("no tongue");
    }
    /// The first item of the environment in play with that tag.
    static Object& item(Tag tag) {
        // Looked up afresh at each call, since the match destroys this object when it moves to the
        // next environment.
        for (Object* found : match().newEnvironment->children()) {
            if (found->tag == tag) return *found;
        }
        throw std::runtime_error("no item");
    }
    static bool open() {
        const Ref<Frog_Gamemanager>& found = Frog_Gamemanager::Instance;
        // Tested first because the wait may ask before the match has created its manager.
        return found && found->activeGame && found->activeTouch;
    }

    /// Into a match whose first environment has popped in, with the stone held still where it
    /// started.
    void play(Mode mode) {
        rig.enter(kGame, mode);
        // The start wait takes 3.1 seconds, so 5 leaves room for the pop-in. A failed ASSERT
        // leaves only this function, not the test that called it.
        ASSERT_TRUE(rig.waitUntil(open, 5));
        holdStill();
        if (mode == Mode::Two) return;
        // Flies came into the computer's eye while the stone still turned: let it shoot at them.
        rig.wait(3.1);
        // The wait of 3.1 seconds outlasts the slowest computer's 3, so a shot already planned has
        // gone out by now; this lets the tongue come back.
        awaitReady(Side::Blue);
    }
    static void holdStill() {
        // Stopping the speed prevents further turning, and the angle then undoes the turn made
        // since the match opened.
        match().rotationSpeed = 0;
        match().rotateStone->setLocalAngle(0);
    }
    /// Whether the tongue goes out within the time of a shot.
    bool shoots(Side side, double within = 0.3) {
        // The tongue must be ready at the call, or this is true at once. A shot lasts about 0.7
        // seconds, so it cannot come and go unseen between two checks.
        return rig.waitUntil([&] { return !tongue(side).ready(); }, within);
    }
    void awaitReady(Side side) {
        ASSERT_TRUE(rig.waitUntil([&] { return tongue(side).ready(); }, 1));
    }
    /// Plays on to the result, and back to the hub.
    std::vector<std::string> result() {
        // EXPECT is used because ASSERT cannot stand in a function that returns a value.
        EXPECT_TRUE(rig.waitUntil([] { return !match().activeGame; }, 1));
        rig.step();
        std::vector<std::string> shown = rig.results();
        // The result stays up for 2 seconds before the match leaves for the hub, so 3 is enough.
        EXPECT_TRUE(rig.waitUntil([this] { return rig.atHub(); }, 3));
        return shown;
    }

    Rig rig{kGame};
};

TEST_F(Frog, EachAreaShootsItsOwnTongueButBluesIsTheComputersInItsMatch) {
    // Enters without play(), which would wait past the closed taps that this test needs.
    rig.enter(kGame, Mode::Two);
    rig.tap(kRedTap);
    EXPECT_FALSE(shoots(Side::Red)) << "not during the start wait";
    ASSERT_TRUE(rig.waitUntil(open, 5));
    holdStill();
    rig.tap(kRedTap);
    EXPECT_TRUE(shoots(Side::Red));
    EXPECT_TRUE(tongue(Side::Blue).ready()) << "one finger shoots one tongue";
    rig.tap(kBlueTap);
    EXPECT_TRUE(shoots(Side::Blue));
    rig.tapButton("Exit");

    play(Mode::Hard);
    rig.tap(kBlueTap);
    // play() has let the computer's early shots pass and the stone stands still, so a shot within
    // this second would come from the tap.
    EXPECT_FALSE(shoots(Side::Blue, 1));
    rig.tap(kRedTap);
    EXPECT_TRUE(shoots(Side::Red));
}

TEST_F(Frog, AShotStretchesOutAndBackInAboutSevenTenthsOfASecondAndIgnoresTapsMeanwhile) {
    play(Mode::Two);
    Object& shot = tongue(Side::Red).object();
    // At rest the tongue keeps its width but has no length.
    EXPECT_EQ(shot.scale(), (Vec2{1, 0}));
    rig.touch(1, kRedTap);
    rig.step();
    const double tapped = clock().time();
    rig.lift(1);
    double full = 0;
    double ready = 0;
    while (clock().time() - tapped < 1.2 && ready == 0) {
        rig.step();
        const double since = clock().time() - tapped;
        if (shot.scale().y >= 1 && full == 0) full = since;
        // The second finger is down from about 0.35 to 0.45 seconds, while the tongue is still
        // out. If that tap counted, the tongue would be late to get ready or out again at the last
        // check.
        if (since > 0.35 && since < 0.4) rig.touch(2, kRedTap);
        if (since > 0.45) rig.lift(2);
        if (tongue(Side::Red).ready()) ready = since;
    }
    EXPECT_NEAR(full, 0.1, 0.02);
    EXPECT_NEAR(ready, 0.7, 0.04) << "the tap while it was out did not start another";
    EXPECT_EQ(shot.scale(), (Vec2{1, 0}));
    rig.wait(0.2);
    EXPECT_TRUE(tongue(Side::Red).ready());
}

TEST_F(Frog, ATongueEatsTheFlyBeforeItAndPricksItselfOnAHazard) {
    play(Mode::Two);
    Object& fly = item(kFlyTag);
    // Turn the stone until the fly lies straight before red.
    const auto bringBefore = [](Object& thing) {
        // Red is at -90 degrees, so the stone's angle and the thing's own must add up to that: a
        // fly at 30 needs the stone at -120.
        match().rotateStone->setLocalAngle(-90 - thing.localAngle());
    };
    bringBefore(fly);
    rig.tap(kRedTap);
    ASSERT_TRUE(rig.waitUntil([] { return match().redScore == 1; }, 0.5));
    EXPECT_FALSE(fly.activeSelf());
    EXPECT_EQ(match().fliesEaten, 1);
    EXPECT_EQ(match().blueScore, 0);
    // The label is written in the manager's onFrame, so it follows the score only after another
    // frame.
    rig.step();
    EXPECT_EQ(match().redScoreText->text, "1");
    awaitReady(Side::Red);

    Object& hazard = item(kSharpTag);
    bringBefore(hazard);
    rig.tap(kRedTap);
    ASSERT_TRUE(rig.waitUntil([] { return match().redLife == 2; }, 0.5));
    const Vec2 pricked = tongue(Side::Red).collisonPosition;
    EXPECT_NEAR(pricked.x, 0, 1e-3f);
    // Red shoots upwards from below, so it meets the hazard at its lower edge, one kSharpRadius
    // under its middle.
    EXPECT_NEAR(pricked.y, hazard.position().y - 0.42f, 1e-3f)
        << "where the hazard's edge meets the tongue";
    // Hearts go out from the end of the array: with 2 lives left, index 2 is off and index 1 still
    // on.
    EXPECT_FALSE(tongue(Side::Red).HelathImage[2]->activeSelf());
    EXPECT_TRUE(tongue(Side::Red).HelathImage[1]->activeSelf());
    EXPECT_EQ(match().redScore, 1);
    rig.step();
    EXPECT_EQ(match().redLifeText->text, "2");
}

TEST_F(Frog, TheTargetOrMoreBringsTheNextEnvironmentAndTapsWaitWhileItPopsIn) {
    // Exactly the first target, and one fly over it.
    for (const int eaten : {4, 5}) {
        play(Mode::Two);
        const Object* first = match().newEnvironment.get();
        match().fliesEaten = eaten;
        // The first frame notices the target and the second brings in the environment.
        rig.step(2);
        EXPECT_EQ(match().envCount, 1) << eaten;
        EXPECT_NE(match().newEnvironment.get(), first);
        EXPECT_EQ(match().fliesEaten, 0);
        EXPECT_FALSE(match().activeTouch);
        rig.tap(kRedTap);
        EXPECT_FALSE(shoots(Side::Red, 0.1)) << "the tap came while the environment popped in";
        rig.wait(0.25);
        EXPECT_TRUE(match().activeTouch);
        EXPECT_EQ(match().newEnvironment->scale(), (Vec2{1, 1}));
        rig.tapButton("Exit");
    }
}

TEST_F(Frog, TheDaylightShrinksAwayAsTheThirdEnvironmentComesIn) {
    play(Mode::Two);
    Object& daylight = *match().blueBack;
    match().envCount = 1;
    // The target of the second environment, whose index is 1.
    match().fliesEaten = 6;
    rig.step(2);
    EXPECT_EQ(match().envCount, 2);
    rig.wait(0.08);
    // After 0.08 of 0.15 seconds the scale should be near 1.2; the wide bounds allow for whole
    // frames.
    EXPECT_GT(daylight.scale().x, 0.5f);
    EXPECT_LT(daylight.scale().x, 2.2f);
    rig.wait(0.15);
    EXPECT_FALSE(daylight.activeSelf());
}

// One way for a match to finish: the state to set and the result panel expected. Lives count
// before scores, so 0 and 0 lives at 9 to 2 is still a draw.
struct Ending {
    int redLife;
    int blueLife;
    int redScore;
    int blueScore;
    /// The last environment is cleared in the same frame.
    bool cleared;
    const char* shown;
};

TEST_F(Frog, AMatchEndsOnceWithADeathBeforeTheScoreAndBothDeadADraw) {
    for (const Ending& ending : {Ending{0, 3, 14, 0, false, "blue"},
                                 {2, 0, 0, 5, false, "red"},
                                 {0, 0, 4, 4, false, "draw"},
                                 {0, 0, 9, 2, true, "draw"},
                                 {3, 0, 2, 9, true, "red"},
                                 {3, 3, 13, 13, true, "draw"},
                                 {1, 2, 14, 12, true, "red"},
                                 {3, 1, 12, 14, true, "blue"}}) {
        play(Mode::Two);
        const int adsBefore = rig.ads();
        Frog_Gamemanager& now = match();
        now.redLife = ending.redLife;
        now.blueLife = ending.blueLife;
        now.redScore = ending.redScore;
        now.blueScore = ending.blueScore;
        if (ending.cleared) {
            // The next frame counts this up to 4, past the last environment, and SwitchEnv then
            // decides by score unless a side is out of lives.
            now.envCount = 3;
            now.allFliesEaten = true;
        }
        EXPECT_EQ(result(), std::vector<std::string>{ending.shown}) << ending.shown;
        // The rig's count runs on through the loop, so the difference is taken; exactly one more
        // shows that the match ended once.
        EXPECT_EQ(rig.ads(), adsBefore + 1);
        rig.settle();
    }
}

TEST_F(Frog, AnEnvironmentThatPopsInAfterTheEndLeavesTapsClosed) {
    play(Mode::Two);
    match().fliesEaten = 4;
    rig.step(2);
    ASSERT_FALSE(match().activeTouch) << "the second environment is popping in";
    match().redLife = 0;
    // Outlasts the pop-in, at whose end taps would open again in a running match.
    rig.wait(0.4);
    EXPECT_FALSE(match().activeGame);
    EXPECT_FALSE(match().activeTouch);
}

TEST_F(Frog, TwoHazardsBetweenChecksLeaveNoLivesRatherThanFewer) {
    play(Mode::Two);
    match().blueLife = 1;
    Collider& hazard = item(kSharpTag).get<Collider>();
    // Both hits are delivered by hand with no frame between them, so the manager cannot end the
    // match after the first. The second must leave 0, not -1.
    tongue(Side::Blue).onTriggerEnter(hazard);
    tongue(Side::Blue).onTriggerEnter(hazard);
    EXPECT_EQ(match().blueLife, 0);
    EXPECT_EQ(result(), std::vector<std::string>{"red"});
}

TEST_F(Frog, OnlyTheEasyComputerShootsAtHazardsAndEachLevelWaitsItsOwnTime) {
    struct Case {
        Mode mode;
        bool atHazards;
        double soonest;
        double latest;
    };
    // The times are the limits, in seconds, between seeing a fly and shooting at it.
    for (const auto& [mode, atHazards, soonest, latest] :
         {Case{Mode::Easy, true, 1, 3}, {Mode::Normal, false, 0, 2}, {Mode::Hard, false, 0, 0.5}}) {
        play(mode);
        Frog_BotZone& zone = scene().get<Frog_BotZone>();
        zone.onTriggerEnter(item(kSharpTag).get<Collider>());
        // Longer than the easy level's 3 seconds, so a shot at the hazard has time to come, and
        // its absence means that the computer ignored it.
        EXPECT_EQ(shoots(Side::Blue, 3.2), atHazards) << nameOf(mode);
        // Without this, a tongue still out from the hazard would pass for a shot at the fly.
        awaitReady(Side::Blue);

        zone.onTriggerEnter(item(kFlyTag).get<Collider>());
        const double seen = clock().time();
        // The extra 0.1 allows for the frames between the decision and the tongue leaving.
        ASSERT_TRUE(shoots(Side::Blue, latest + 0.1)) << nameOf(mode);
        EXPECT_GE(clock().time() - seen, soonest) << nameOf(mode);
        rig.tapButton("Exit");
        rig.settle();
    }
}

TEST_F(Frog, LeavingMidMatchStartsTheNextOneAfresh) {
    play(Mode::Easy);
    // Each value set here differs from a new match's, so anything carried over would show in the
    // checks below.
    match().redLife = 1;
    match().envCount = 2;
    match().blueBack->setActive(false);
    rig.tapButton("Exit");
    ASSERT_TRUE(rig.waitUntil([this] { return rig.atHub(); }, 1));
    EXPECT_EQ(rig.ads(), 1);
    rig.settle();

    play(Mode::Two);
    EXPECT_FALSE(match().aiMode);
    EXPECT_EQ(match().redLife, 3);
    EXPECT_EQ(match().envCount, 0);
    EXPECT_TRUE(match().blueBack->activeSelf());
    EXPECT_EQ(clock().scale, 1);
}

} // namespace
} // namespace vantorel::frog
