/*
 * Pins down the lifetime of scenes, objects and components: the order of work within a frame, what
 * a load destroys and creates, and when destruction takes effect. Components note their callbacks,
 * and most tests compare the whole list, so an extra or missing call fails as surely as a wrong
 * order. Loads and destruction are requests that are carried out at the end of a frame, which is
 * why the tests step before they look. The last test checks that a disabled log does no
 * formatting.
 */
#include "engine/tests/fixture.h"

namespace vantorel {
namespace {

using Scenes = EngineTest;

struct Life : Witness {
    using Witness::Witness;
    int value = 0;
    void onCreate() override { note(fmt::format("create {}", value)); }
    void onEnable() override { note("enable"); }
    void onStart() override { note("start"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
};

TEST_F(Scenes, AFrameRunsInItsOrder) {
    // Hooks itself into the frame at many points, with zero delays so that everything falls due in
    // the first frame.
    struct Everything : Witness {
        using Witness::Witness;
        void onCreate() override {
            start(routine());
            pause(object(), 0).then([this] { note("tween"); });
            after(0, [this] { note("call"); });
            postToMainThread([this] { note("posted"); });
        }
        Routine routine() {
            co_await nextFrame();
            note("routine");
            // Both requests are made in the middle of the frame, yet the late callback and the
            // routine's last part still run. Destruction follows them, and the new scene is built
            // after that.
            scene().load("Next");
            destroy(*this);
            co_await endOfFrame();
            note("end");
        }
        void onStart() override { note("start"); }
        void onPhysicsStep() override { note("step"); }
        void onTriggerEnter(Collider&) override { note("trigger"); }
        void onPress(const Touch&) override { note("press"); }
        void onFrame() override { note("frame"); }
        void onLateFrame() override { note("late"); }
        void onDestroy() override { note("destroy"); }
    };
    scene().define("Next", [this](Scene&) { events.emplace_back("load"); });
    // A second circle in the same place gives the trigger something to meet in the first physics
    // step.
    scene().create().add<Collider>({.form = Form::circle(1)});
    Object& object = scene().create({.name = "a"});
    object.add<Collider>({.form = Form::circle(1), .trigger = true, .touchable = true});
    object.add<Everything>(events);
    input().fingerDown(0, {});
    step();
    EXPECT_EQ(seen(),
              (Events{"a posted", "a start", "a step", "a trigger", "a press", "a frame", "a call",
                      "a tween", "a routine", "a late", "a end", "a destroy", "load"}));
}

TEST_F(Scenes, ALoadClearsTheOldSceneBeforeItCreatesTheNew) {
    scene().define("Second", [this](Scene& scene) {
        auto& first = scene.create({.name = "b"}).add<Life>(events);
        scene.create({.name = "c"}).add<Life>(events);
        scene.create({.name = "asleep", .active = false}).add<Life>(events);
        // Set after the component was added, and still seen as 7 by its creation callback:
        // creation waits until the builder has returned.
        first.value = 7;
    });
    scene().create({.name = "a"}).add<Life>(events);
    const Ref<Object> survivor = scene().create().child({.at = {1, 2}});
    // The kept object is a child, and its parent goes with the old scene. It must keep its place
    // in the world without that parent.
    survivor->keepAcrossLoads();
    seen();

    scene().load("Second");
    // An unknown name is ignored and does not displace the load already asked for.
    scene().load("Nowhere");
    step(2);
    // The old scene's object still starts in the frame that ends with the load. The sleeping
    // object notes nothing, as its callbacks wait until it is active.
    EXPECT_EQ(seen(), (Events{"a start", "a disable", "a destroy", "b create 7", "b enable",
                              "c create 0", "c enable", "b start", "c start"}));
    EXPECT_EQ(scene().name(), "Second");
    EXPECT_EQ(survivor->position(), Vec2(1, 2));
}

TEST_F(Scenes, AFarewellCannotReviveOrMakeObjectsInASceneThatIsGoing) {
    struct Clinger : Life {
        using Life::Life;
        Ref<Object> other;
        Events* log = nullptr;
        // Replaces the noting version, so no disabling appears in the list. It tries to wake one
        // object and make another while the scene is being cleared.
        void onDisable() override {
            other->setActive(true);
            scene().create({.name = "new"}).add<Life>(*log);
        }
    };
    scene().define("Empty", [](Scene&) {});
    auto& clinger = scene().create({.name = "a"}).add<Clinger>(events);
    clinger.log = &events;
    clinger.other = scene().create({.name = "b", .active = false}).add<Life>(events).object();
    step();
    seen();
    scene().load(0);
    step();
    // Neither attempt leaves a trace: the sleeping object was not created by being woken, and so
    // has no destruction to note either.
    EXPECT_EQ(seen(), Events{"a destroy"});
    EXPECT_EQ(scene().root().childCount(), 0);
}

TEST_F(Scenes, DestructionWaitsForTheFramesEndAndTheEarliestRequestWins) {
    const Ref<Object> parent = scene().create();
    const Ref<Life> child = parent->child({.name = "a"}).add<Life>(events);
    destroy(*parent, 1);
    destroy(*parent, 0.1);
    destroy(*parent, 2);
    destroy(child->object(), 0.1);
    // The earliest delay of 0.1 seconds is 5 frames. After 4 the child is still there, and the
    // requests for 1 and 2 seconds do not postpone it.
    step(4);
    EXPECT_TRUE(child);
    step();
    EXPECT_FALSE(parent || child);
    // The child was due both by itself and through its parent, but is told once.
    EXPECT_EQ(std::ranges::count(events, "a destroy"), 1);
}

TEST_F(Scenes, UsingAnEmptyHandleEndsOnlyThatCall) {
    struct Careless : Witness {
        using Witness::Witness;
        // Going through the empty handle abandons this call before the note is written. The late
        // callback of the same component still runs, in both frames.
        void onFrame() override { note(Ref<Object>()->name); }
        void onLateFrame() override { note("late"); }
    };
    scene().create({.name = "a"}).add<Careless>(events);
    step(2);
    EXPECT_EQ(seen(), (Events{"a late", "a late"}));
    // The failure happens in two frames but counts as one fault. The fixture compares the number
    // when the test is torn down.
    expectedFaults = 1;
}

TEST_F(Scenes, ReparentingKeepsThePlaceInTheWorld) {
    Object& parent = scene().create({.at = {3, 1}, .angle = 90, .scale = {2, 2}});
    Object& child = scene().create({.at = {3, 3}, .angle = 30});
    child.setParent(&parent);
    EXPECT_LT(distance(child.position(), {3, 3}), 1e-5f);
    // The child is (0, 2) away from its parent. Undoing the turn of 90 degrees gives (2, 0), and
    // undoing the scale of 2 gives (1, 0).
    EXPECT_LT(distance(child.localPosition(), {1, 0}), 1e-5f);
    EXPECT_NEAR(child.angle(), 30, 1e-3);
    EXPECT_EQ(child.scale(), Vec2(0.5f));
    parent.setScale(0);
    child.setPosition(Vec2{9, 9});
    // A parent of scale zero cannot be undone, so the child ends up at the parent's own place.
    EXPECT_EQ(child.position(), Vec2(3, 1));
}

TEST_F(Scenes, SignalsMayBeChangedFromInsideAndForgetTheDead) {
    Signal<> signal;
    Object& first = scene().create();
    Object& second = scene().create();
    signal.connect(first, [&] {
        events.emplace_back("first");
        // The second handler has not had its turn and is skipped in this very emit. The handler
        // connected next waits for the following emit.
        signal.disconnect(second);
        signal.connect(second, [&] { events.emplace_back("new"); });
    });
    signal.connect(second, [&] { events.emplace_back("second"); });
    signal.emit();
    destroy(first);
    step();
    // The first handler went with its object, so just the new one answers.
    signal.emit();
    EXPECT_EQ(seen(), (Events{"first", "new"}));
}

struct Unprintable {};

} // namespace
} // namespace vantorel

// A specialisation cannot stand inside the engine's namespace, which is therefore closed here and
// opened again below. It has to be seen before the log call that uses it.
template <>
struct fmt::formatter<vantorel::Unprintable> : fmt::formatter<std::string_view> {
    auto format(vantorel::Unprintable, format_context& context) const {
        // Formatting the value fails the test, so passing proves that the arguments were left
        // untouched.
        ADD_FAILURE() << "formatted";
        return context.out();
    }
};

namespace vantorel {
namespace {

TEST_F(Scenes, ALogThatIsOffFormatsNothing) {
    Log::enabled = false;
    logError("{}", Unprintable{});
}

} // namespace
} // namespace vantorel
