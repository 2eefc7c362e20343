/*
 * Checks that the courses can be played, and that wind, sails and walls behave. The Courses tests
 * step the physics directly: onEveryMap lays out each map calm and then windy, and roll plays one
 * ball and reports how it ended. The remaining tests run in the live match, where time passes
 * through the rig and the wind's sound can be followed as well.
 */
#include "games/minigolf/courses.h"
#include "games/minigolf/hazards.h"
#include "games/minigolf/hole.h"
#include "games/minigolf/tests/fixture.h"

namespace vantorel::Minigolf {
namespace {

/// Rolls balls over every map, calm and windy, by the physics alone.
class Courses : public MiniGolf {
protected:
    struct Roll {
        bool holed = false;
        bool stopped = false;
    };

    void onEveryMap(const std::function<void(const Course&, bool windy)>& check) {
        begin(Mode::Hard);
        // The pocket is switched off so that the match does not react to a holed ball; roll looks
        // for the overlap itself.
        match().holeObject->get<GolfPocket>().setEnabled(false);
        for (int index = 0; index < std::ssize(match().golfMaps); ++index) {
            for (const bool windy : {false, true}) {
                // layOut lets SetMap draw its own wind and then overrides it, which is why
                // sheltered maps must be skipped by name on the next line.
                layOut(index, windy);
                if (windy && map().name.ends_with("NoWind")) continue;
                SCOPED_TRACE(map().name + (windy ? " in the wind" : ""));
                // Looked up by name, since the maps need not be in the order of the plans. Every
                // map must have a plan.
                check(*std::ranges::find(plans_, map().name, &Course::name), windy);
            }
        }
    }

    /// For twelve seconds at most.
    static Roll roll(Vec2 tee, Vec2 impulse) {
        // The hole goes to the mirror image of the tee, so one function serves both ends.
        match().holeObject->setPosition(-tee);
        ball().placeAtRest(tee);
        ball().addImpulse(impulse);
        for (int step = 0; step < 600; ++step) {
            physics().step();
            // Tested before the speed, so a ball that comes to rest in the hole counts as holed.
            if (match().holeObject->get<Collider>().overlaps(ball().object().get<Collider>()))
                return {true, true};
            // 0.54 squared is 0.29, just under the 0.3 at which GolfSnooker takes a ball as
            // stopped.
            if (ball().speed() < 0.54f) return {false, true};
        }
        // Time ran out with the ball still moving, so both answers are false.
        return {};
    }

private:
    const std::vector<Course> plans_ = courses();
};

TEST_F(Courses, EachCanBeHoledFromBothEndsWithAPullThatFitsOnTheScreen) {
    onEveryMap([](const Course&, bool) {
        for (const Vec2 tee : {kRedEnd, kBlueEnd}) {
            bool holed = false;
            for (int off = 0; off < 70 && !holed; ++off) {
                // To the left and the right by turns.
                const auto turn = static_cast<float>(off % 2 == 0 ? off : -off);
                // Starts straight at the hole and widens by a degree a try: 0, -1, 2, -3 and so on
                // up to 69. An impulse of 15 is a pull of about 4.3, little more than half the
                // longest.
                holed = roll(tee, direction(angleOf(-tee) + turn) * 15.0f).holed;
            }
            EXPECT_TRUE(holed) << "from y = " << tee.y;
        }
    });
}

TEST_F(Courses, TheComputerSometimesHolesEachInCalmWeather) {
    onEveryMap([](const Course&, bool windy) {
        if (windy) return;
        int holed = 0;
        for (int shot = 0; shot < 30; ++shot) {
            // Successive calls read the path a little further on, so the thirty shots are not
            // simply one shot repeated.
            const Vec2 way = shots().GetPathDirection(*match().currentPath);
            holed += roll(kBlueEnd, way * GolfSnooker::CalculateShotPower()).holed ? 1 : 0;
        }
        EXPECT_GE(holed, 2);
    });
}

TEST_F(Courses, AtFullPowerTheBallStaysInsideAndComesToRest) {
    onEveryMap([](const Course& course, bool) {
        const Form lawn = Form::polygon(course.wall);
        for (float angle = 0; angle < 360; angle += 11) {
            // 28 is the longest pull, 8, times the force of 3.5. Steps of 11 degrees give 33
            // directions.
            EXPECT_TRUE(roll(kRedEnd, direction(angle) * 28.0f).stopped) << angle;
            EXPECT_TRUE(lawn.contains(ball().position())) << angle;
        }
    });
}

TEST_F(Courses, NothingDisturbsABallOnEitherTee) {
    onEveryMap([](const Course&, bool) {
        for (const Vec2 tee : {kRedEnd, kBlueEnd}) {
            ball().placeAtRest(tee);
            for (int step = 0; step < 250; ++step) physics().step();
            // Exact equality is meant: neither wind nor an obstacle may shift a waiting ball at
            // all.
            EXPECT_EQ(ball().position(), tee);
        }
    });
}

TEST_F(MiniGolf, ASlowBallComesOffAWall) {
    begin(Mode::Two);
    ball().placeAtRest({0, -6.2f});
    ball().velocity = {0, -0.6f};
    rig.wait(0.5);
    // The ball set out downwards, so a positive speed shows that it has turned back and not stuck
    // to the wall.
    EXPECT_GT(ball().velocity.y, 0.3f);
}

TEST_F(MiniGolf, WindComesByChanceExceptOnShelteredMapsAndSailsTurnEitherWay) {
    begin(Mode::Two);
    for (match().currentMapIndex = 0; match().currentMapIndex < std::ssize(match().golfMaps);
         ++match().currentMapIndex) {
        std::set<bool> winds;
        std::set<bool> senses;
        // If calm and wind are equally likely, sixteen draws come out all alike about once in
        // 33,000 runs.
        for (int time = 0; time < 16; ++time) {
            match().SetMap();
            winds.insert(match().windEffector->active());
            if (const auto* mill = scene().find<RotateGolfObstacle>()) {
                const float before = mill->object().angle();
                physics().step();
                const float turned = turnBetween(before, mill->object().angle());
                EXPECT_NEAR(turned, mill->rotationSpeed * kPhysicsStep, 0.01f);
                senses.insert(turned > 0);
            }
        }
        EXPECT_EQ(winds,
                  (map().name.ends_with("NoWind") ? std::set{false} : std::set{false, true}));
        // No senses means a map without sails, and two mean that both ways came up. Exactly one
        // would mean that the sails never change direction.
        EXPECT_NE(senses.size(), 1u) << map().name;
    }
}

TEST_F(MiniGolf, TheWindPushesTheWayItsStreaksDriftAndIsHeardAtTheEffectsVolume) {
    begin(Mode::Two);
    AudioSource& sound = *match().windEffectorAudio;
    EffectsVol::instance->SetEffectVolume(0.4f);
    layOut(0, true);
    match().FadeVolume(1, 1);
    const Ref<Object> streak = scene().findTagged(kStreakTag);
    const float streakFrom = streak->position().x;
    ball().placeAtRest({});
    rig.wait(0.4);
    EXPECT_NEAR(ball().velocity.x, 1.35f, 0.1f);
    EXPECT_NEAR(streak->position().x - streakFrom, 2, 0.1f);
    // The fade lasts a second and the clip starts at its end, so after 0.4 seconds nothing plays
    // yet.
    EXPECT_FALSE(sound.playing());
    ball().placeAtRest(kRedEnd);
    rig.wait(4.7);
    EXPECT_FALSE(streak);
    EXPECT_TRUE(sound.playing());
    EXPECT_FLOAT_EQ(sound.volume, 0.4f);

    match().start(match().FadeVolumeEvenly(0.5f, 2));
    rig.wait(1);
    // Halfway from 0.4 to 0.2, which is the target of 0.5 times the effects volume.
    EXPECT_NEAR(sound.volume, 0.3f, 0.01f);

    auto& zone = match().windEffector->get<WindZone>();
    zone.start(zone.WindDisable());
    rig.wait(15.1);
    EXPECT_FALSE(scene().findTagged(kStreakTag));
    match().SetMap();
    // Just past the half-second fade of a sheltered map; the one-second fade of an open map would
    // still be running.
    rig.wait(0.6);
    EXPECT_FALSE(sound.playing());
}

} // namespace
} // namespace vantorel::Minigolf
