/*
 * Plays whole matches through a Rig and checks the pool, hits, scoring, driving, the computer
 * player and the way back to the hub. Tests enter a match with begin, then either hold sticks as
 * fingers would or set components directly, let time run, and read the scene. Because begin first
 * leaves a match still running, one test can go through several modes. Helpers look objects up
 * afresh in the current scene, so references taken before a new begin must not be used after it.
 */
#include <gtest/gtest.h>

#include "games/common/ai_checking.h"
#include "games/tank/computer.h"
#include "games/tank/game.h"
#include "games/tank/match.h"
#include "games/tank/weapons.h"
#include "tools/rig/rig.h"

namespace vantorel::Tank {
namespace {

using Score = std::pair<int, int>;

class TankBattle : public testing::Test {
protected:
    // The exit is tapped only away from the hub, so repeated calls work. ASSERT_TRUE returns from
    // this helper alone, and the calling test goes on after a failure.
    void begin(Mode mode) {
        if (!rig.atHub()) rig.tapButton("Exit");
        rig.enter(kGame, mode);
        ASSERT_TRUE(rig.waitUntil(matchIsOn));
    }
    /// Out of every tank's way.
    static void clearRocks() {
        // Call it after begin, since it moves the rocks of the scene now running. Tests that drive
        // or shoot across the field use it so that a rock cannot get in the way.
        for (Object* rock : scene().findAllTagged(kObstacleTag)) rock->setPosition({-20, 20});
    }
    static Object& tank(Side side) {
        // The names must match those that addTank gives, as the result is dereferenced at once.
        return *scene().find(side == Side::Red ? "Red tank" : "Blue tank");
    }
    static UIManager& match() { return UIManager::Instance(); }
    static Score score() { return {match().playerScore, match().enemyScore}; }
    static WeaponController& redGun() { return tank(Side::Red).get<WeaponController>(); }
    static TankController& controls(Side side) { return tank(side).get<TankController>(); }

    /// A bullet from that side's gun, put in play at `at`, heading along `velocity`.
    static Bullet& shellAt(Side side, Vec2 at, Vec2 velocity = {}) {
        // Drawn from the gun's own pool, so it is set up like a fired shell. Blue has a
        // WeaponController only in Mode::Two, and the gun must still have a bullet free.
        Bullet* shell = tank(side).get<WeaponController>().GetObjectFromPool();
        shell->object().setActive(true);
        auto& body = shell->object().get<Body>();
        body.placeAtRest(at);
        body.velocity = velocity;
        return *shell;
    }
    /// Holds a stick over by `way` of its reach, in the screen's directions.
    void hold(int finger, const Joystick& stick, Vec2 way) {
        // The finger stays down until it is lifted, so a second call with the same number drags
        // it. The short wait lets the game read the new place.
        rig.touch(finger, screenPoint(stick.object()) + way * stick.maxLength());
        rig.wait(0.1);
    }

    // gtest makes a new fixture for each test, so every test starts with its own Rig.
    Rig rig{kGame};
};

TEST_F(TankBattle, ThePoolFillsFirstThenReusesFromItsCursorWithoutGoingRound) {
    begin(Mode::Two);
    WeaponController& gun = redGun();
    std::vector<Bullet*> made;
    for (int shot = 0; shot < 10; ++shot) {
        made.push_back(gun.GetObjectFromPool());
        // Switched on by hand, because an inactive bullet counts as free to be handed out.
        made.back()->object().setActive(true);
    }
    EXPECT_EQ(std::set(made.begin(), made.end()).size(), 10u);
    EXPECT_EQ(gun.cursor(), 0);
    made[2]->object().setActive(false);
    made[6]->object().setActive(false);
    // The search starts at 0 and finds 2, then goes on from 3 and finds 6, which leaves the cursor
    // at 7.
    EXPECT_EQ(gun.GetObjectFromPool(), made[2]);
    made[2]->object().setActive(true);
    EXPECT_EQ(gun.GetObjectFromPool(), made[6]);
    made[6]->object().setActive(true);
    EXPECT_EQ(gun.cursor(), 7);

    made[0]->object().setActive(false);
    // Only 7, 8 and 9 are looked at, and all three are in use, though 0 is free.
    EXPECT_EQ(gun.GetObjectFromPool(), nullptr) << "the part before the cursor is not searched";
    made[9]->object().setActive(false);
    EXPECT_EQ(gun.GetObjectFromPool(), made[9]);
    EXPECT_EQ(gun.cursor(), 0) << "past the end, the cursor starts again";
    // The bullet freed earlier is found only now that the cursor is back at 0.
    EXPECT_EQ(gun.GetObjectFromPool(), made[0]);
}

TEST_F(TankBattle, InFlightAHitScoresOnceAndShellsOfTheTwoSidesStopEachOther) {
    begin(Mode::Two);
    clearRocks();
    const Object& blue = tank(Side::Blue);
    // Up through the blue tank's barrel, which points down at red, and then its hull.
    shellAt(Side::Red, blue.position() + Vec2{0, -1.2f}, {0, 3});
    rig.wait(1);
    EXPECT_EQ(score(), Score(1, 0));
    EXPECT_EQ(match().enemyParticles->rate, 2) << "the first step of the smoke";

    // They start 2 units apart and close at 6 units a second, so they meet after about a third of
    // a second, within the wait of 0.5. At x = -2 they pass clear of both tanks.
    const Ref<Object> up = shellAt(Side::Red, {-2, -1}, {0, 3}).object();
    const Ref<Object> down = shellAt(Side::Blue, {-2, 1}, {0, -3}).object();
    rig.wait(0.5);
    EXPECT_FALSE(up->activeSelf());
    EXPECT_FALSE(down->activeSelf());
    EXPECT_EQ(score(), Score(1, 0));
}

TEST_F(TankBattle, WhatABulletMeetsDecidesWhetherItStopsOrScores) {
    begin(Mode::Two);
    Collider& blueHull = tank(Side::Blue).get<Collider>();
    Collider& blueBarrel = tank(Side::Blue).find("Turret/Barrel")->get<Collider>();
    Collider& rock = scene().find("Rock")->get<Collider>();
    const Vec2 open{-2, 0};

    Bullet& red = shellAt(Side::Red, open);
    Bullet& friendly = shellAt(Side::Red, open);
    // Contacts are reported by hand here, which fixes their order and leaves movement out of it.
    red.onTriggerEnter(friendly.object().get<Collider>());
    EXPECT_FALSE(red.alrdyloaded) << "bullets of one side pass each other";

    red.onTriggerEnter(rock);
    EXPECT_TRUE(red.alrdyloaded);
    // The same shell now meets the hull, and its alrdyloaded mark from the rock keeps it from
    // scoring.
    red.onTriggerEnter(blueHull);
    EXPECT_EQ(score(), Score(0, 0)) << "a bullet stopped by a rock scores nothing";

    Bullet& second = shellAt(Side::Red, open);
    // The barrel scores the point and marks the shell, so the hull after it adds nothing.
    second.onTriggerEnter(blueBarrel);
    second.onTriggerEnter(blueHull);
    EXPECT_EQ(score(), Score(1, 0)) << "a turret counts as its tank, once";

    const Ref<Object> spent = red.object();
    rig.wait(0.15);
    EXPECT_FALSE(spent->activeSelf()) << "a spent bullet goes back to the pool";

    Bullet& attacker = shellAt(Side::Red, open);
    Bullet& defender = shellAt(Side::Blue, open);
    // Only the attacker is told of the contact. It must mark itself and switch the defender off in
    // that one call, with no time passing.
    attacker.onTriggerEnter(defender.object().get<Collider>());
    EXPECT_TRUE(attacker.alrdyloaded);
    EXPECT_FALSE(defender.object().activeSelf()) << "the other one goes at once";
    EXPECT_EQ(score(), Score(1, 0));
}

// Against the computer one person plays, from the bottom: the computer's score and the result read
// the right way up from there, on one card.
TEST_F(TankBattle, AgainstTheComputerItsScoreAndTheResultFaceThePerson) {
    for (const Mode mode : {Mode::Two, Mode::Easy}) {
        begin(mode);
        const bool two = mode == Mode::Two;
        // Rounded and without its sign, since half a turn may read as -180 or a hair off 180.
        EXPECT_EQ(std::abs(std::round(match().enemyScoreText->object().parent()->angle())),
                  two ? 180 : 0);
        for (int hit = 1; hit <= 10; ++hit) match().UpdateScore(PlayerType::Enemy, 1);
        rig.wait(0.5);
        const std::vector<std::string> texts = rig.texts();
        EXPECT_EQ(std::ranges::count(texts, "BLUE WIN"), two ? 2 : 1) << nameOf(mode);
        // Waits for the match to go back by itself, so the next mode starts from the hub.
        ASSERT_TRUE(rig.waitUntil([&] { return rig.atHub(); }, 3));
    }
}

TEST_F(TankBattle, TheTenthHitWinsAndNothingCountsAfterIt) {
    begin(Mode::Two);
    for (int hit = 1; hit <= 9; ++hit) match().UpdateScore(PlayerType::Enemy, 1);
    // Blue's hits thicken red's smoke. The table has 6 steps, so the ninth hit still gives the
    // last rate, 16.
    EXPECT_EQ(match().playerParticles->rate, 16) << "past the table the last step holds";
    EXPECT_FALSE(match().gameIsOver);
    match().UpdateScore(PlayerType::Enemy, 1);
    // Red's point comes after the tenth hit, so it must be dropped and the score stay 0 to 10.
    match().UpdateScore(PlayerType::Player, 1);
    EXPECT_EQ(score(), Score(0, 10));
    EXPECT_TRUE(rig.shows("BLUE WIN"));
    EXPECT_EQ(match().gameOverImage->colour, kBlue);

    redGun().Shoot();
    EXPECT_TRUE(scene().findAll<Bullet>().empty())
        << "a gun's shot after the end clears its bullets";
    // Counted before the return, so that the check below shows exactly one more ad.
    const int before = rig.ads();
    ASSERT_TRUE(rig.waitUntil([&] { return rig.atHub(); }, 2.1));
    EXPECT_EQ(rig.ads(), before + 1);
}

TEST_F(TankBattle, TheHullStickDrivesAtItsSpeedAndTheFieldHoldsTheTank) {
    begin(Mode::Two);
    clearRocks();
    const Joystick& stick = *controls(Side::Red).movementJoystick;
    // The finger first lands on the stick and is then dragged out to three times its reach, as a
    // touch that began out there might not take hold of it.
    hold(0, stick, {0.5f, 0});
    hold(0, stick, {3, 0});
    EXPECT_FLOAT_EQ(length(stick.normalizedPoint()), 1) << "beyond the rim is full stick";
    EXPECT_FLOAT_EQ(stick.handle->localPosition().x, stick.maxLength());
    EXPECT_NEAR(tank(Side::Red).get<Body>().velocity.x, 2.5f, 1e-4f);
    // 3 seconds at 2.5 units a second would carry the tank 7.5 units, well past the edge. It must
    // stop with its circle touching the edge, one radius short.
    rig.wait(3);
    const float edge = kField.max.x;
    EXPECT_NEAR(tank(Side::Red).position().x, edge - tank(Side::Red).get<Collider>().radius(),
                1e-4f);
    EXPECT_NEAR(tank(Side::Red).up().x, 1, 1e-3f) << "heading to the right";

    rig.lift(0);
    rig.wait(0.1);
    EXPECT_EQ(tank(Side::Red).get<Body>().velocity, Vec2{});
    EXPECT_NEAR(tank(Side::Red).up().x, 1, 1e-3f) << "the heading stays";
}

TEST_F(TankBattle, AnOffCentreTurretStickFiresEveryHalfSecondAndStraightUpDoesNot) {
    begin(Mode::Two);
    const Joystick& aim = *controls(Side::Red).turretJoystick;
    // Counts different red shells by address, looking every 0.05 seconds. This equals the number
    // of shots only while the pool is still making new bullets, which it does for the first ten.
    const auto shotsIn = [&](double seconds) {
        std::set<const Bullet*> seen;
        for (double waited = 0; waited < seconds; waited += 0.05) {
            for (const Bullet* shell : scene().findAll<Bullet>()) {
                if (!shell->isEnemyBullet) seen.insert(shell);
            }
            rig.wait(0.05);
        }
        return seen.size();
    };
    hold(1, aim, {0, 1});
    EXPECT_EQ(shotsIn(1.5), 0u);
    hold(1, aim, {0.3f, 1});
    // One shot at once and one each half second after it: 0, 0.5, 1, 1.5 and 2 seconds make five.
    EXPECT_EQ(shotsIn(2.2), 5u);
    const Object& turret = tank(Side::Red).get<TankCharacteristics>().TurretRotor();
    // The stick is at (0.3, 1), so the turret's sideways share over its upward share must be 0.3
    // as well.
    EXPECT_NEAR(turret.up().x / turret.up().y, 0.3f, 0.02f) << "the turret points along the stick";
}

TEST_F(TankBattle, TheComputerReadsItsLevelAndForgetsTheHolder) {
    for (const auto& [mode, chance] :
         {std::pair{Mode::Easy, 50}, {Mode::Normal, 75}, {Mode::Hard, 90}}) {
        begin(mode);
        EXPECT_EQ(tank(Side::Blue).get<AIController>().inteligentamount, chance);
        // The holder brings the chosen level into the scene and must be gone once the match is on.
        EXPECT_FALSE(AIchecking::instance);
        EXPECT_EQ(clock().frameRate, 60);
    }
}

TEST_F(TankBattle, TheComputerTracksOnlyBelowItsChanceAndDriftsPastItsDeadZone) {
    begin(Mode::Easy);
    auto& computer = tank(Side::Blue).get<AIController>();
    Object& turret = *computer.rotorTransform;
    // The level's chance is 50 and the roll must be below it, so 49 tracks and 50 does not.
    for (const auto& [roll, tracks] : {std::pair{49, true}, {50, false}}) {
        computer.no = roll;
        turret.setAngle(90);
        rig.wait(0.2);
        EXPECT_EQ(std::abs(turret.angle() - 90) > 1, tracks) << roll;
    }

    EXPECT_EQ(AIController::ApplyDeadzone({0.2f, 0.2f}, 0.3f), Vec2{});
    // (0.5, 0.5) has length 0.707, and the part beyond the dead zone is stretched over the rest:
    // (0.707 - 0.3) / 0.7 = 0.581. The (0.2, 0.2) above is only 0.283 long and becomes zero.
    EXPECT_NEAR(length(AIController::ApplyDeadzone({0.5f, 0.5f}, 0.3f)), 0.581f, 1e-3f);
    computer.dirction = {0.2f, 0.2f};
    rig.wait(0.3);
    EXPECT_EQ(tank(Side::Blue).get<Body>().velocity, Vec2{}) << "inside the dead zone it stands";
}

TEST_F(TankBattle, AnEdgeTurnsTheComputerBackOnceAPeriod) {
    begin(Mode::Easy);
    auto& computer = tank(Side::Blue).get<AIController>();
    const float left = roomFor(*computer.collider).min.x;
    const float top = roomFor(*computer.collider).max.y;
    // In the corner the tank heads out over both edges at once, which shows which of the two turns
    // it.
    tank(Side::Blue).setPosition({left, top});
    computer.dirction = {-0.5f, 0.5f};
    // Cleared so that an earlier turn cannot block the one being tested.
    computer.directionchanged = false;
    rig.step(1);
    EXPECT_EQ(computer.dirction, Vec2(0.5f, 0.5f)) << "the side edge turns it, the top does not";
    EXPECT_TRUE(computer.directionchanged);
    rig.step(1);
    // The tank has barely left the edge, but the flag is still set, so the direction must not flip
    // back.
    EXPECT_EQ(computer.dirction, Vec2(0.5f, 0.5f));
}

TEST_F(TankBattle, AfterTheEndTheComputerCoastsAndStaysOnTheField) {
    begin(Mode::Normal);
    clearRocks();
    Object& blue = tank(Side::Blue);
    for (int hit = 0; hit < 10; ++hit) match().UpdateScore(PlayerType::Player, 1);
    // Set by hand after the end, so any later change would show that something still drives the
    // tank.
    blue.get<Body>().velocity = {2.5f, 0};
    rig.wait(1.5);
    EXPECT_EQ(blue.get<Body>().velocity, Vec2(2.5f, 0)) << "nothing drives it any more";
    // 1.5 seconds at 2.5 units a second is 3.75 units, enough to reach the edge. The position is
    // held there while the velocity keeps its value.
    EXPECT_NEAR(blue.position().x, roomFor(blue.get<Collider>()).max.x, 0.05f);
}

TEST_F(TankBattle, LeavingMidMatchLeavesNothingBehind) {
    for (const Mode mode : {Mode::Two, Mode::Hard}) {
        begin(mode);
        const Joystick& aim = *controls(Side::Red).turretJoystick;
        // An off-centre aim keeps the gun firing, so the match is left soon after shots were made.
        hold(1, aim, {0.5f, 1});
        rig.wait(1);
        rig.lift(1);
        rig.tapButton("Exit");
        ASSERT_TRUE(rig.waitUntil([&] { return rig.atHub(); }, 1));
        EXPECT_FALSE(AIchecking::instance);
        // Time must run at normal speed again, since the hub and the next game use the same clock.
        EXPECT_EQ(clock().scale, 1);
        EXPECT_TRUE(scene().findAll<Bullet>().empty());
    }
    // Opens the menu without starting a match, to check the other way out.
    rig.open(kGame);
    rig.tapButton("Back");
    rig.wait(0.2);
    EXPECT_TRUE(rig.atHub());
    EXPECT_FALSE(AIchecking::instance) << "the menu's back button takes the holder away";
}

} // namespace
} // namespace vantorel::Tank
