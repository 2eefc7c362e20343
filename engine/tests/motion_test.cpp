/*
 * Checks what moves or waits over time: routines, repeated calls, tweens, trails and the animator,
 * along with the number helpers that they lean on. Almost everything is counted in frames of 0.02
 * seconds, so a duration turns into an exact number of steps. The actor writes a note when
 * something finishes, and the tests compare either the notes or the number of frames until one
 * appears.
 */
#include "engine/tests/fixture.h"

namespace vantorel {
namespace {

struct Actor : Witness {
    using Witness::Witness;

    // The text is taken by value because the coroutine is suspended after the caller's temporary
    // has gone; a reference would dangle.
    Routine noteAfter(double wait, std::string what) {
        co_await seconds(wait);
        note(what);
    }
    // Goes through two frames of waiting, two of moving and then an open-ended wait for the tag.
    // Hiding the object does not cut the routine off at once: it runs on to its next wait, and is
    // dropped there.
    Routine nested() {
        co_await noteAfter(0.04, "inner");
        co_await moveYTo(object(), 1, 0.04);
        co_await until([this] { return object().tag == "go"; });
        object().setActive(false);
        note("hidden");
        co_await nextFrame();
        note("never");
    }
};

class Motions : public EngineTest {
protected:
    Object& object = scene().create({.name = "a"});
    Actor& actor = object.add<Actor>(events);

    // Counts the step in which the note appears, then clears the list. The bound of 1000 keeps a
    // note that fails to come from hanging the test.
    int framesUntilSeen() {
        int frames = 0;
        for (; events.empty() && frames < 1000; ++frames) step();
        seen();
        return frames;
    }
};

TEST_F(Motions, AWaitTakesExactlyItsFramesAtAnyTimeScale) {
    // 0.3f is slightly more than 0.3 as a double, yet 120 * 0.3 must give 36 frames and not 37. At
    // a scale of 0.001 a wait of 0.001 lasts one real second, or 120 frames. A wait of zero still
    // takes one frame.
    const std::tuple<int, double, double, int> cases[] = {
        {120, 1, 0.3f, 36}, {60, 1, 2, 120}, {120, 0.001, 0.001, 120}, {50, 1, 0, 1}};
    for (const auto& [rate, scale, wait, frames] : cases) {
        clock().frameRate = rate;
        clock().scale = scale;
        actor.start(actor.noteAfter(wait, "done"));
        EXPECT_EQ(framesUntilSeen(), frames) << wait;
    }
}

TEST_F(Motions, ARoutineAwaitsOthersAndFinishesTheStepInWhichItHidesItself) {
    const Task task = actor.start(actor.nested());
    step(10);
    EXPECT_EQ(seen(), Events{"a inner"});
    EXPECT_EQ(object.position().y, 1);
    object.tag = "go";
    step();
    // Waking the object again does not revive the routine.
    object.setActive(true);
    step(3);
    EXPECT_EQ(seen(), Events{"a hidden"});
    EXPECT_FALSE(task.running());
}

TEST_F(Motions, CallsAndTweensOutliveDeactivationButNotTheirOwner) {
    actor.start(actor.noteAfter(0.02, "routine"));
    // The call is due in frames 1 and 3 and the first tween in frame 2, which gives the expected
    // order. The routine was due in frame 1 but stops with its inactive object.
    actor.every(0.02, 0.04, [this] { actor.note("call"); });
    pause(object, 0.04).then([this] { actor.note("tween"); });
    pause(object, 1).then([this] { events.emplace_back("too late"); });
    object.setActive(false);
    step(3);
    destroy(object);
    // 60 frames outlast the one-second pause, so its callback would have been noted had the
    // destroyed owner not taken it along.
    step(60);
    EXPECT_EQ(seen(), (Events{"a call", "a tween", "a call"}));
}

TEST_F(Motions, TheNewerTweenWinsAndTheOlderStillCompletes) {
    moveTo(object, Vec2{10, 10}, 1).then([this] { actor.note("older"); });
    step(5);
    moveTo(object, Vec2{-1, -1}, 0.1);
    // The older tween lasts 50 frames, of which 5 have gone. It completes on time although the
    // newer one, done after 5 frames, keeps the position.
    EXPECT_EQ(framesUntilSeen(), 45);
    EXPECT_EQ(object.position(), Vec2(-1, -1));
}

TEST_F(Motions, PunchesAndShakesLeaveNoDrift) {
    // Each round begins 3 frames into effects of 20 frames, so they overlap. Taking the displaced
    // values as the place to return to would leave an offset behind.
    for (int i = 0; i < 3; ++i) {
        punchScale(object, {1, 1}, 0.4);
        shakePosition(object, {1, 1}, 0.4);
        step(3);
        EXPECT_GT(object.scale().x, 1.5f);
    }
    step(30);
    EXPECT_EQ(object.scale(), Vec2(1));
    EXPECT_EQ(object.position(), Vec2(0));
}

TEST_F(Motions, TweensLoopChainAndCompleteOnDemand) {
    moveYTo(object, 4, 0.2).ease(ease::linear).delay(0.1).pingPong(1);
    // 20 frames are 0.4 seconds: 0.1 of delay, 0.2 out to 4 and 0.1 halfway back, hence 2.
    step(20);
    EXPECT_NEAR(object.position().y, 2, 1e-4);

    // The links are functions, so the fade is made when its turn comes. Completing the tweens
    // finishes the scaling, and the next step starts the fade.
    sequence({[&] { return scaleTo(object, 2, 5); }, [&] { return fadeTo(object, 0, 5); }});
    completeAllTweens();
    EXPECT_EQ(object.position().y, 0);
    EXPECT_EQ(object.scale(), Vec2(2));
    step();
    cancelTweens(object);
    // 6 seconds would finish the 5-second fade if it had not been cancelled after its first step.
    step(300);
    EXPECT_GT(object.opacity, 0.9f);
    EXPECT_LT(object.opacity, 1);
}

TEST_F(Motions, ATrailThatStopsEmittingFadesWhereItWas) {
    auto& trail = object.add<Trail>({.seconds = 0.1, .width = 0.4f});
    for (int frame = 1; frame <= 3; ++frame) {
        object.setPosition({frame * 1.0f, 0});
        step();
    }
    EXPECT_EQ(trail.points(), 3);
    trail.emitting = false;
    object.setPosition({9, 0});
    step();
    EXPECT_EQ(trail.points(), 3) << "no point laid at the jump";
    // Points live for 0.1 seconds, or 5 frames, so the last of the three has expired by now.
    step(5);
    EXPECT_EQ(trail.points(), 0);
    trail.emitting = true;
    step();
    EXPECT_EQ(trail.points(), 1);
}

TEST_F(Motions, AnAnimatorFollowsTriggersFlagsAndIntegers) {
    auto& animator = object.add<Animator>();
    animator.state({.name = "Idle", .loops = true})
        .state({.name = "Hit",
                .seconds = 0.1,
                .ended = [this] { actor.note("ended"); },
                .next = "Idle"})
        .state({.name = "Slide", .enter = [this] { return std::vector{moveYTo(object, 9, 1)}; }})
        .rule({.to = "Hit", .trigger = "hit"})
        .rule({.from = "Idle", .to = "Slide", .flag = "slides"})
        .rule({.from = "Slide", .to = "Hit", .integer = "die", .equals = 6});
    animator.setTrigger("hit");
    // The state lasts 5 frames, and the count comes to one more.
    EXPECT_EQ(framesUntilSeen(), 6);
    EXPECT_EQ(animator.stateName(), "Idle");
    animator.setFlag("slides", true);
    step(5);
    animator.setInteger("die", 6);
    step();
    const Vec2 left = object.position();
    step(2);
    EXPECT_EQ(animator.stateName(), "Hit");
    // This is the length of the state, not the time spent in it, which is less than 0.1 so far.
    EXPECT_EQ(animator.stateSeconds(), 0.1);
    EXPECT_EQ(object.position(), left) << "a state's tweens end with it";
}

TEST(Numbers, RoundingPathsAndDrawsAreAsPromised) {
    // Halves go to the even neighbour: 0.5 to 0, but 1.5 and 2.5 both to 2.
    EXPECT_EQ((std::array{roundToEven(0.5), roundToEven(1.5), roundToEven(2.5), roundToEven(-0.5)}),
              (std::array{0, 2, 2, 0}));
    // These handles approximate a quarter of a unit circle, so the length is close to pi / 2 and
    // the middle slopes at 45 degrees.
    const BezierPath bend({{0, 0}, {0, 0.5523f}, {0.4477f, 1}, {1, 1}});
    EXPECT_NEAR(bend.length(), kPi / 2, 1e-2);
    EXPECT_NEAR(angleOf(bend.tangentAt(bend.length() / 2)), 45, 0.5);

    const auto drawOnWorker = [](std::uint64_t seed) {
        Engine engine({.seed = seed});
        int drawn = 0;
        // The generator is forked on the calling thread, while the job is being made, and then
        // belongs to the job. The result is a local held by reference, so the wait must come
        // before the return.
        workers().queue([&drawn, own = random().fork()]() mutable { drawn = own.below(1 << 30); });
        workers().waitForAll();
        return drawn;
    };
    EXPECT_EQ(drawOnWorker(5), drawOnWorker(5));
    EXPECT_NE(drawOnWorker(5), drawOnWorker(6));
}

} // namespace
} // namespace vantorel
