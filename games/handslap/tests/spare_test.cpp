/*
 * Builds small scenes from the spare hands and rays and checks them by stepping time. The first
 * match gets a scene of its own, with hands, animators, countdown and manager, and is played by
 * taps through a rig. The held hands and the rays run on a bare engine, where the tests set things
 * up directly and read flags after a number of frames.
 */
#include <gtest/gtest.h>

#include "games/handslap/spare/early_hands.h"
#include "games/handslap/spare/first_hands.h"
#include "games/handslap/spare/held_hands.h"
#include "games/handslap/spare/rays.h"
#include "tools/rig/rig.h"

namespace vantorel::handslap {
namespace {

constexpr double kMoveSeconds = 0.3;

/// A hand at `y` with the five animations, each a third of a second long but the waits.
Object& addHand(Scene& scene, float y) {
    Object& hand = scene.create({.tag = "Player", .at = {0, y}});
    hand.add<Body>({.motion = Motion::Kinematic});
    hand.add<Collider>({.form = Form::box({2, 2}), .trigger = true});
    Animator& animator = hand.add<Animator>();
    for (const char* name : {"Idle", "Chance", "HeldBack"})
        animator.state({.name = name, .loops = true});
    for (const char* name : {"Hit", "Save", "Save2"}) {
        animator.state({.name = name, .seconds = kMoveSeconds, .next = "Idle"});
    }
    // Each trigger leads to the state of the same name with a capital, which is the spelling
    // IsAnimationRunning looks for.
    for (const char* name : {"chance", "heldBack", "hit", "save", "save2"}) {
        std::string state = name;
        state[0] = static_cast<char>(std::toupper(state[0]));
        animator.rule({.to = state, .trigger = name});
    }
    return hand;
}

void buildFirstMatch(Scene& scene) {
    kit::countdown();
    const auto hand = [&](float y) -> PController& {
        Object& object = addHand(scene, y);
        return object.add<PController>({.chanceArrow = object.child(), .rb = {object.get<Body>()}});
    };
    Object& manager = scene.create();
    // The hit gets a name so that a test can find it in the scene.
    manager.add<GameManager_HandSlap>({.hitPrefab = [](Object& hit) { hit.name = "Hit"; },
                                       .player1 = hand(-5),
                                       .player2 = hand(5),
                                       .a1 = manager.add<AudioSource>(),
                                       .a2 = manager.add<AudioSource>()});
}

const Game kSpareGame{.name = "handslap", .firstScene = "First", .defineScenes = [](Scene& scene) {
                          scene.define("First", buildFirstMatch);
                      }};

class FirstHands : public testing::Test {
protected:
    FirstHands() {
        // The rig is a member, so it is up before this body runs.
        scene().load("First");
        rig.wait(2.6);
    }
    static GameManager_HandSlap& match() { return *GameManager_HandSlap::instance; }
    void tap(Vec2 at) {
        rig.touch(0, camera().toScreen(at));
        rig.step();
        rig.lift(0);
        rig.step();
    }

    Rig rig{kSpareGame};
};

TEST_F(FirstHands, ADodgeTakesTheAttackOnceTheSlapsTimeIsUp) {
    tap({0, -5});
    ASSERT_TRUE(match().hitInitiated);
    tap({0, 5});
    // The 0.3 s pull-away is over after this, and the slap still has about 1.6 of its 2 s to run.
    rig.wait(kMoveSeconds + 0.1);
    EXPECT_TRUE(match().isTurnChanging) << "judged when the pull-away has played out";
    // Red's tap must come to nothing while the turn is changing.
    tap({0, -5});
    rig.wait(1);
    EXPECT_TRUE(match().player1->isTurn);
    // The last look was about 1.4 s after the slap; this wait takes it just past 2 s.
    rig.wait(0.6);
    EXPECT_TRUE(match().player2->isTurn);
    EXPECT_FALSE(match().player1->isTurn || match().hitInitiated || match().isTurnChanging);
}

TEST_F(FirstHands, HandsThatMeetDuringASlapStopTheDodgeAndShowTheHit) {
    tap({0, -5});
    Object& blue = match().player2->object();
    // Puts blue over red at (0, -5), so that their triggers meet. StopDodge then sets x back to 0
    // and keeps y.
    blue.setPosition(Vec2{1, -4});
    rig.wait(0.1);
    EXPECT_FALSE(match().hitInitiated);
    EXPECT_EQ(blue.position(), Vec2(0, -4));
    // The mark appears 0.3 s after the contact and stays for 0.2 s: about 0.4 s finds it, 0.7 s
    // does not.
    rig.wait(0.3);
    EXPECT_NE(scene().find("Hit"), nullptr);
    rig.wait(0.3);
    EXPECT_EQ(scene().find("Hit"), nullptr);
}

TEST(HeldHands, ARetreatFromAHandThatStaysIsTrappedAndASlapAtOneHits) {
    Engine engine;
    const auto hand = [](float y) -> PlayerController2& {
        Object& object = scene().create({.at = {0, y}});
        object.add<Body>();
        return object.add<PlayerController2>(
            {.rb = object.get<Body>(), ._animator = object.add<Animator>()});
    };
    PlayerController2& red = hand(-5);
    PlayerController2& blue = hand(5);
    red.enemy = blue;
    blue.enemy = red;
    red.isTurn = true;
    engine.frame();
    blue.MakeMove();
    // The second call is refused, as a move is already under way.
    blue.MakeMove();
    // Has to outlast two waits of 0.2 s, as red makes no move.
    for (int frame = 0; frame < 30; ++frame) engine.frame();
    EXPECT_TRUE(blue.trapped);
    EXPECT_TRUE(red.canAttackOrDefend && blue.canAttackOrDefend && !blue.madeMove);
    red.MakeMove();
    for (int frame = 0; frame < 15; ++frame) engine.frame();
    EXPECT_TRUE(red.wasHit);
    EXPECT_FALSE(blue.canAttackOrDefend);
}

TEST(HandRays, ASideSavesWhenItsFirstRayFindsTheOtherHandAndAnotherItsOwn) {
    Engine engine;
    for (const auto& [tag, y] : {std::pair{"RedPlayer", -5.f}, std::pair{"BluePlayer", 5.f}}) {
        scene().create({.tag = tag, .at = {0, y}}).add<Collider>({.form = Form::box({2, 2})});
    }
    // With the object at the origin, blue's first ray runs from y 3 to -9 and crosses red at -5,
    // and its third runs from 8 to 4 and finds blue at 5. Red's first stops at 2, short of blue.
    auto& rays = scene().add<RaycastController>({.rayDistanceBlue1 = 12,
                                                 .xValueBlue1 = 0.5f,
                                                 .yValueBlue1 = 3,
                                                 .rayDistanceBlue3 = 4,
                                                 .yValueBlue3 = 8,
                                                 .rayDistanceRed1 = 2,
                                                 .rayDistanceRed2 = 12});
    for (int frame = 0; frame < 5; ++frame) engine.frame();
    EXPECT_TRUE(rays.blueGotSave);
    EXPECT_FALSE(rays.redGotSave) << "red's first ray falls short";
}

} // namespace
} // namespace vantorel::handslap
