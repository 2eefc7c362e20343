#include <gtest/gtest.h>

#include "games/carbump/computer.h"
#include "games/carbump/game.h"
#include "games/carbump/match.h"
#include "games/carbump/spare/car_collision.h"
#include "tools/rig/rig.h"

namespace vantorel::carbump {
namespace {

constexpr float kStickRange = 84;

class CarBump : public testing::Test {
protected:
    void begin(Mode mode) {
        rig.enter(kGame, mode);
        rig.wait(2.6);
    }
    static GameManager_CarBump& match() { return *GameManager_CarBump::instance; }
    static GetScore_CarBump& scores() { return *GetScore_CarBump::Instance; }
    static Object& car(Side side) {
        return (side == Side::Red ? match().redCar : match().blueCar)->object();
    }
    static JoystickPlayerExample& driver(Side side) {
        return *(side == Side::Red ? match().redPlayer : match().bluePlayer);
    }
    /// Holds that side's stick over in a direction.
    void steer(Side side, Vec2 direction) {
        const FixedJoystick& stick =
            *(side == Side::Red ? match().redJoystick : match().blueJoystick);
        rig.touch(static_cast<int>(side), screenPoint(stick.object()) + direction * kStickRange);
    }
    static void place(Side side, Vec2 at) { car(side).get<Body>().placeAtRest(at); }
    /// Red drives into the side of blue, which stands facing down.
    void redRamsBlue() {
        place(Side::Blue, {0, 0});
        place(Side::Red, {-1.5f, 0.24f});
        steer(Side::Red, {1, 0});
        ASSERT_TRUE(rig.waitUntil([] { return match().enteredtheTrigger; }, 2));
    }

    Rig rig{kGame};
};

TEST_F(CarBump, TheMenuCarriesTheModeAndItsBackButtonForgetsIt) {
    for (const auto& [mode, chosen] :
         {std::pair{Mode::Two, BotMode_CarBump::None}, std::pair{Mode::Easy, BotMode_CarBump::Easy},
          std::pair{Mode::Normal, BotMode_CarBump::Medium},
          std::pair{Mode::Hard, BotMode_CarBump::Hard}}) {
        rig.enter(kGame, mode);
        rig.step();
        EXPECT_EQ(match().botMode, chosen) << nameOf(mode);
        EXPECT_EQ(match().bot->enabled(), mode != Mode::Two);
        rig.tapButton("Exit");
        rig.settle();
    }
    rig.open(kGame);
    rig.tapButton("Back");
    rig.step(2);
    EXPECT_TRUE(rig.atHub());
    EXPECT_FALSE(Manager_CarBump::manager);
}

TEST_F(CarBump, ACarDrivesAlongItsStickAndStandsFacingUpOnceLetGo) {
    rig.enter(kGame, Mode::Two);
    rig.step();
    EXPECT_NEAR(std::abs(car(Side::Blue).angle()), 180, 0.01f) << "not yet steered";
    const Vec2 start = car(Side::Red).position();
    steer(Side::Red, {0.6f, 0.8f});
    rig.wait(0.5);
    EXPECT_NEAR(length(car(Side::Red).position() - start), 3 * 0.5f, 0.1f)
        << "during the countdown too";
    EXPECT_NEAR(car(Side::Red).angle(), -degrees(std::atan2(0.6f, 0.8f)), 0.1f);

    // When the countdown ends, the car stands until its stick is pressed anew.
    steer(Side::Red, {-0.1f, 0});
    rig.wait(2.2);
    const Vec2 stood = car(Side::Red).position();
    rig.wait(0.3);
    EXPECT_EQ(car(Side::Red).position(), stood);
    rig.lift(0);
    steer(Side::Blue, {-1, 0});
    rig.wait(0.3);
    rig.lift(1);
    rig.wait(0.3);
    EXPECT_EQ(car(Side::Blue).angle(), 0);
    const Vec2 parked = car(Side::Blue).position();
    rig.wait(0.3);
    EXPECT_EQ(car(Side::Blue).position(), parked);
}

TEST_F(CarBump, HeadToHeadThrowsBothBackWithoutAPoint) {
    begin(Mode::Two);
    place(Side::Red, {0, -1});
    place(Side::Blue, {0, 1});
    steer(Side::Red, {0, 1});
    steer(Side::Blue, {0, -1});
    ASSERT_TRUE(rig.waitUntil([] { return driver(Side::Red).Bumping; }, 2));
    EXPECT_TRUE(driver(Side::Blue).Bumping);
    // Thrown back, a car reverses its last direction even once its stick is let go.
    rig.lift(0);
    const float before = car(Side::Red).position().y;
    rig.wait(0.2);
    EXPECT_LT(car(Side::Red).position().y, before - 0.4f);
    EXPECT_EQ(car(Side::Red).angle(), 0);
    rig.wait(0.15);
    EXPECT_FALSE(driver(Side::Red).Bumping || driver(Side::Blue).Bumping);
    EXPECT_EQ(scores().RedScore + scores().BlueScore, 0);
}

TEST_F(CarBump, AHeadInABodyScoresOnceAndTheNextRoundStartsWithoutTheCountdown) {
    begin(Mode::Two);
    redRamsBlue();
    EXPECT_EQ(scores().RedScore, 1);
    EXPECT_FALSE(match().redJoystick->object().active() || match().redPlayer->enabled());

    // Blue's head in red's body in the same second counts for nothing.
    // Red faces right, so its body lies to the left of its centre; blue faces down onto it.
    place(Side::Blue, car(Side::Red).position() + Vec2{-0.24f, 0.65f});
    rig.wait(0.5);
    EXPECT_EQ(scores().BlueScore, 0);

    const int loads = scene().loads();
    rig.wait(0.6);
    EXPECT_EQ(scene().loads(), loads + 1);
    EXPECT_TRUE(rig.shows("Round 2"));
    EXPECT_FALSE(match().timerCanvas->active());
    EXPECT_FALSE(Timer_Counter::instance->GameStart);
    rig.wait(1.05);
    EXPECT_TRUE(Timer_Counter::instance->GameStart);
    EXPECT_TRUE(driver(Side::Red).PointerDown);
}

// Against the computer one person plays, from the bottom: the round is said once, to that person,
// and the computer's score reads the right way up from there.
TEST_F(CarBump, AgainstTheComputerTheRoundAndItsScoreFaceThePerson) {
    for (const Mode mode : {Mode::Two, Mode::Easy}) {
        begin(mode);
        match().bot->setEnabled(false);
        redRamsBlue();
        rig.wait(1.1);
        const std::vector<std::string> texts = rig.texts();
        EXPECT_EQ(std::ranges::count(texts, "Round 2"), mode == Mode::Two ? 2 : 1) << nameOf(mode);
        const Object& badge =
            *car(Side::Blue).find("BlueHead")->get<Head_CarBump>().score->object().parent();
        EXPECT_EQ(std::abs(std::round(badge.angle())), mode == Mode::Two ? 180 : 0);
        rig.tapButton("Exit");
        rig.settle();
    }
}

TEST_F(CarBump, TheFifthPointEndsTheMatchOnceAndTheExitLeavesNothing) {
    begin(Mode::Hard);
    scores().RedScore = 4;
    redRamsBlue();
    const int loads = scene().loads();
    rig.wait(1.1);
    EXPECT_TRUE(rig.shows("RED WIN"));
    EXPECT_EQ(scene().loads(), loads);
    ASSERT_TRUE(rig.waitUntil([&] { return rig.atHub(); }, 2.1));
    EXPECT_EQ(rig.ads(), 1);
    EXPECT_FALSE(GetScore_CarBump::Instance || Manager_CarBump::manager);

    rig.settle();
    begin(Mode::Easy);
    redRamsBlue();
    rig.wait(1.5);
    rig.tapButton("Exit");
    rig.step(2);
    EXPECT_TRUE(rig.atHub());
    EXPECT_FALSE(GetScore_CarBump::Instance || Manager_CarBump::manager);
    rig.settle();
    rig.enter(kGame, Mode::Two);
    rig.step();
    EXPECT_EQ(scores().RedScore, 0);
    EXPECT_TRUE(match().timerCanvas->active());
}

// The exit may be tapped in the very frame in which the next round was to be loaded: whenever an
// advertisement was asked for, the hub must follow.
TEST_F(CarBump, AnExitAsTheRoundEndsWinsOverTheNextRound) {
    for (int frames = 56; frames <= 64; ++frames) {
        begin(Mode::Two);
        redRamsBlue();
        rig.liftAll();
        const int ads = rig.ads();
        const Vec2 exit = screenPoint(*rig.reachable("Exit"));
        rig.step(frames - 1);
        rig.touch(9, exit);
        rig.step();
        rig.lift(9);
        rig.step(3);
        EXPECT_EQ(rig.atHub(), rig.ads() > ads) << frames;
        if (!rig.atHub()) rig.tapButton("Exit");
        rig.settle();
    }
}

TEST_F(CarBump, TheComputerChasesByItsChanceVerticallyFromAfar) {
    begin(Mode::Hard);
    Bot_CarBump& bot = *match().bot;
    place(Side::Red, {0, -2});
    for (const auto& [blue, roll, chases, heading] :
         {std::tuple{Vec2{-1, 2}, 89, true, Vec2{0, -1}},
          std::tuple{Vec2{1, -0.5f}, 89, true, Vec2{-1, -1}},
          std::tuple{Vec2{1, -0.5f}, 90, false, Vec2{}}}) {
        place(Side::Blue, blue);
        rig.step();
        bot.decide(roll, static_cast<int>(BotMode_CarBump::Hard));
        EXPECT_EQ(bot.followCorrect, chases);
        if (chases) {
            EXPECT_EQ(bot.moveBot, heading);
        }
    }
}

// Blue drives to the right past red's nose, near enough that its side would brush it.
TEST_F(CarBump, TheComputerKeepsItsSideOffTheNoseOfACarThatStands) {
    rig.enter(kGame, Mode::Easy);
    rig.step();
    Bot_CarBump& bot = *match().bot;
    place(Side::Red, {0, -1});
    place(Side::Blue, {-1.2f, -0.3f});
    bot.moveBot = {1, 0};
    // Before the countdown ends the computer makes no choice of its own, and red stands.
    ASSERT_GT(Timer_Counter::kSecondsToGo, 1.1);
    rig.wait(1);
    EXPECT_EQ(scores().RedScore, 0);
    EXPECT_FALSE(match().enteredtheTrigger);
    EXPECT_GT(car(Side::Blue).position().x, -0.6f) << "it still drove on";
}

// The same place beside red's nose, once with red standing and once with red being driven.
TEST_F(CarBump, TheComputerSwervesOnlyForARedCarThatStands) {
    begin(Mode::Hard);
    Bot_CarBump& bot = *match().bot;
    for (const bool redDriven : {false, true}) {
        place(Side::Red, {1.2f, -1.5f});
        place(Side::Blue, {-1.2f, 1.5f});
        if (redDriven) steer(Side::Red, {0, 1});
        rig.step(3);
        place(Side::Red, {0, -1});
        place(Side::Blue, {-0.2f, -0.3f});
        car(Side::Blue).setAngle(-90);
        bot.moveBot = {1, 0};
        EXPECT_EQ(bot.wayClearOfRed() == bot.moveBot, redDriven) << "red driven: " << redDriven;
    }
}

TEST_F(CarBump, ADeepCarTouchingTheComputersCarMakesItChase) {
    begin(Mode::Easy);
    const auto deepCar = [](float x) -> Object& {
        Object& car = scene().create({.at = {x, 0}, .active = false});
        car.add<Body>({.space = Space::Deep});
        car.add<Collider>({.form = Form::circle(0.5f), .space = Space::Deep});
        return car;
    };
    Object& other = deepCar(-0.3f);
    auto& bumper = other.add<CarCollision_CarBump>();
    Object& computersCar = deepCar(0.3f);
    auto& computer = computersCar.add<Bot_CarBump>();
    computer.setEnabled(false);
    other.setActive(true);
    computersCar.setActive(true);
    match().bot->followCorrect = false;
    rig.step(2);
    EXPECT_EQ(bumper.bot, &computer);
    EXPECT_TRUE(computer.followCorrect);
    EXPECT_FALSE(match().bot->followCorrect) << "only the one touched";
}

} // namespace
} // namespace vantorel::carbump
