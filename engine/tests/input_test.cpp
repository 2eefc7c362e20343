/*
 * Feeds raw finger, text and key events to the input and checks what controls, touchable colliders
 * and direct readers of the input make of them. Events queue up until a frame runs, so the tests
 * post them first, then step, then compare the notes collected in the shared event list. A press
 * and its release posted together are told in two successive frames, which is why a tap needs two
 * steps. Several tests also load scenes or cancel touches halfway through, to pin down who may
 * still hear of a finger.
 */
#include "engine/tests/fixture.h"

namespace vantorel {
namespace {

// Cancelling has no callback of its own here: it arrives as a release whose touch says that it was
// cancelled.
struct Fingertip : Witness {
    using Witness::Witness;
    void onPress(const Touch& touch) override { note(fmt::format("press {}", touch.id)); }
    void onRelease(const Touch& touch) override { note(touch.cancelled() ? "cancel" : "release"); }
};

/// Reads the fingers as a game that takes them straight from the input does.
struct Watcher : Witness {
    using Witness::Witness;
    // Polls instead of waiting for callbacks, so it also notices a press that no object received.
    // Fingers taken by a control are missing from both sources that it reads.
    void onFrame() override {
        if (input().primary().pressed) note("pointer down");
        if (input().primary().released) note("pointer up");
        for (const Touch& touch : input().touches()) {
            if (touch.began()) note(fmt::format("touch {}", touch.id));
        }
    }
};

class Touches : public EngineTest {
protected:
    // Both ends arrive before a frame has run. The first step tells the press and the second the
    // release, so clicks have happened by the time this returns.
    void tap(Vec2 at) {
        input().fingerDown(0, at);
        input().fingerUp(0, at);
        step(2);
    }
    Object& control(const Placing& placing) {
        Object& object = canvas.child(placing);
        object.add<Control>();
        object.add<Fingertip>(events);
        return object;
    }

    // The base class is built first, so the engine already exists when this initialiser asks for a
    // canvas. It belongs to the first scene; scenes loaded later must make their own.
    Object& canvas = addCanvas();
};

TEST_F(Touches, AQuickTapLosesNeitherEndAndTheFirstFingerIsThePointer) {
    input().fingerDown(7, {1, 1});
    input().fingerUp(7, {2, 2});
    input().fingerDown(8, {9, 9});
    step();
    EXPECT_TRUE(input().primary().pressed && input().primary().held);
    EXPECT_EQ(input().primary().position, Vec2(1, 1));
    step();
    EXPECT_TRUE(input().primary().released);
    step();
    // Finger 8 is still down, yet it does not become the pointer: the pointer stays where the
    // first finger was lifted.
    EXPECT_FALSE(input().primary().held);
    EXPECT_EQ(input().primary().position, Vec2(2, 2));
    // Hovering moves the pointer at once, with no step between.
    input().hover({5, 5});
    EXPECT_EQ(input().primary().position, Vec2(5, 5));

    for (int finger = 10; finger < 16; ++finger) input().fingerDown(finger, {});
    step();
    std::vector<int> ids;
    for (const Touch& touch : input().touches()) ids.push_back(touch.id);
    // Touches are listed in the order in which they began, so finger 8 comes first with id 1.
    // Finger 10 gets id 0, which finger 7 has given back, and the later ones get 2, 3, 4, 6 and 7,
    // passing over 5.
    EXPECT_EQ(ids, (std::vector{1, 0, 2, 3, 4, 6, 7}));
}

TEST_F(Touches, EachFingerStaysWithWhatItBeganOnAndControlsComeFirst) {
    // Turned by 90 degrees, the 400 by 20 bar stands upright: it covers (0, 150) but not (150, 0).
    // A hit test that ignored the angle would swap the two fingers.
    control({.name = "bar", .size = {400, 20}, .angle = 90});
    for (const float z : {1.0f, -1.0f}) {
        Object& object = scene().create({.name = z < 0 ? "near" : "far", .z = z});
        object.add<Collider>({.form = Form::circle(2), .touchable = true});
        object.add<Fingertip>(events);
    }
    input().fingerDown(0, {0, 150});
    input().fingerDown(1, {150, 0});
    step();
    // Finger 1 is lifted over the bar, but its release still goes to the near circle on which it
    // began.
    input().fingerUp(1, {0, 150});
    step();
    EXPECT_EQ(seen(), (Events{"bar press 0", "near press 1", "near release"}));
}

TEST_F(Touches, LosingTheFocusAndHidingBothCancel) {
    Object& pad = control({.name = "pad", .size = {200, 200}});
    auto& stick = canvas.child({.at = {300, 0}, .size = {200, 200}}).add<Stick>({.range = 50});
    input().fingerDown(0, {});
    input().fingerDown(1, {300, 90});
    step();
    // The finger is 90 above the stick's centre, beyond the range of 50, so the direction is cut
    // to length one.
    EXPECT_EQ(stick.direction(), Vec2(0, 1));
    pad.setActive(false);
    step();
    EXPECT_EQ(seen(), (Events{"pad press 0", "pad cancel"}));
    engine.setFocus(false);
    step();
    EXPECT_EQ(stick.direction(), Vec2(0));
    EXPECT_FALSE(input().primary().held || input().primary().released);
}

TEST_F(Touches, ButtonsClickOnlyWhenMeantAndOnlyOnceForALoad) {
    scene().define("Next", [](Scene&) {});
    // The name is captured by value because the click handler outlives this call and its
    // parameter.
    const auto button = [&](const std::string& name, float x) -> Button& {
        return canvas.child({.at = {x, 0}, .size = {100, 100}}).add<Button>([this, name] {
            events.push_back(name);
            scene().load(0);
        });
    };
    button("left", -200);
    button("right", 200);
    button("off", 0).interactable = false;
    tap({});
    input().fingerDown(0, {-200, 0});
    // Lifting the finger 300 above the button that it pressed makes no click.
    input().fingerUp(0, {-200, 300});
    step(3);
    EXPECT_EQ(seen(), Events{});
    // Both taps land in the same two frames. The right button clicks first and asks for a load,
    // after which the left one's click is dropped.
    input().fingerDown(1, {200, 0});
    input().fingerUp(1, {200, 0});
    tap({-200, 0});
    EXPECT_EQ(seen(), Events{"right"});
}

// A tap acts once: on what it began on, and in the scene that it began in.
// The window may lose the focus in the very frame in which a tap arrives, before the tap is seen.
TEST_F(Touches, ATapMadeBeforeTheFocusGoesStillActsAndAHeldOneIsCancelled) {
    int clicks = 0;
    canvas.child({.size = {200, 200}}).add<Button>([&] { ++clicks; });
    input().fingerDown(0, {});
    input().fingerUp(0, {});
    // The tap is already complete in the queue, so cancelling leaves it alone. Further down the
    // finger is still held when the cancelling comes, and the later release finds nothing to act
    // on.
    input().cancelAll();
    step(4);
    EXPECT_EQ(clicks, 1);

    input().fingerDown(0, {});
    input().cancelAll();
    input().fingerUp(0, {});
    step(4);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(input().everyTouch().empty());

    // After the cancelling, the next tap is a tap again.
    tap({});
    EXPECT_EQ(clicks, 2);
}

TEST_F(Touches, ATouchBelongsToWhatItBeganOnAndToItsSceneAlone) {
    const auto button = [this](Object& parent, std::string name, Action then = {}) -> Button& {
        return parent.child({.name = name, .size = {200, 200}}).add<Button>([this, name, then] {
            events.push_back(name);
            if (then) then();
        });
    };
    // The builder refers to locals of this test, so the scene has to be loaded while the test body
    // is still running.
    scene().define("Next", [&](Scene& next) {
        button(addCanvas(), "under");
        next.create({.name = "next"}).add<Watcher>(events);
    });
    scene().create({.name = "first"}).add<Watcher>(events);

    // A press and its release in one frame, on a button that loads a scene with a button under
    // the same point.
    button(canvas, "go", [] { scene().load("Next"); });
    input().fingerDown(0, {});
    input().fingerUp(0, {});
    step(4);
    EXPECT_EQ(seen(), Events{"go"});
    tap({});
    EXPECT_EQ(seen(), Events{"under"});

    // Fingers that are down when a scene goes, on a control and on the world, are lifted in the
    // next one.
    input().fingerDown(0, {});
    input().fingerDown(1, {300, 300});
    step();
    // Both notes come from finger 1, which is on the world. Finger 0 was taken by the button, so
    // neither the pointer nor the list of touches shows it.
    EXPECT_EQ(seen(), (Events{"next pointer down", "next touch 1"}));
    scene().load("Next");
    step();
    input().fingerUp(0, {});
    input().fingerUp(1, {300, 300});
    step(3);
    EXPECT_EQ(seen(), Events{});

    // A dialog closed by its own button, over another button.
    scene().define("Dialog", [&](Scene& next) {
        Object& interface = addCanvas();
        button(interface, "under");
        Object& dialog = interface.child({.name = "dialog", .size = {1000, 1000}});
        // The control makes the whole dialog take touches, not just its button, and so shields the
        // button beneath.
        dialog.add<Control>();
        button(dialog, "close", [&dialog] { dialog.setActive(false); });
        next.create({.name = "dialog scene"}).add<Watcher>(events);
    });
    scene().load("Dialog");
    step();
    input().fingerDown(0, {});
    input().fingerUp(0, {});
    step(4);
    EXPECT_EQ(seen(), Events{"close"});
    tap({});
    EXPECT_EQ(seen(), Events{"under"});
}

// The first toggle starts on. Tapping the second turns the first off before reporting itself on;
// tapping it again changes nothing, because a grouped toggle that is on stays on.
TEST_F(Touches, TogglesOfAGroupReportOffBeforeOn) {
    auto& group = canvas.add<Toggle::Group>();
    for (const int i : {0, 1}) {
        auto& toggle =
            canvas.child({.at = {200 * i, 0}, .size = {100, 100}}).add<Toggle>(i == 0, &group);
        toggle.changed.connect(
            toggle, [this, i](bool on) { events.push_back(fmt::format("{} {}", i, on)); });
    }
    tap({200, 0});
    tap({200, 0});
    EXPECT_EQ(seen(), (Events{"0 false", "1 true"}));
}

TEST_F(Touches, AMaskedFieldTakesWholeCharactersAndShowsNone) {
    Object& box = canvas.child({.size = {400, 100}});
    auto& field =
        box.add<TextField>({.label = box.child().add<Label>(), .masked = true, .limit = 3});
    // The field has no focus until it is tapped, so this text is lost.
    input().type("no");
    tap({});
    // The limit of 3 counts characters: "aéb" is kept and "c" dropped, then Backspace removes "b".
    // Counted in bytes, the two-byte "é" would already fill the field.
    input().type("aébc");
    step();
    input().key(Key::Backspace, true);
    input().key(Key::Enter, true);
    step();
    EXPECT_EQ(field.text, "aé");
    EXPECT_EQ(field.label->text, "••");
}

TEST_F(Touches, ARolledCameraConvertsBothWays) {
    auto& view = scene().add<Camera>({.size = 9.6f});
    view.object().setPosition(Vec2{1, 1});
    view.object().setAngle(-90);
    // The point is 2 units along x from the camera. With the camera rolled by -90 degrees that
    // direction is up on the screen, at 100 screen units to one world unit.
    EXPECT_LT(distance(view.toScreen(Vec2{3, 1}), {0, 200}), 1e-3f);
    EXPECT_LT(distance(view.toWorld({0, 200}), {3, 1}), 1e-5f);
    // The size is half the view's height. Rolled, the height of 2 * 9.6 lies along the world's x.
    EXPECT_NEAR(view.view().size().x, 19.2f, 1e-4);
}

} // namespace
} // namespace vantorel
