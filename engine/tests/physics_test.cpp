/*
 * Runs small physical scenes and checks motion, contacts, triggers, queries and touch areas
 * against values worked out by hand. Two helpers build the parts: a ball with a circular collider,
 * full bounce and a body, and a bare collider with no body. A component notes the callbacks and
 * keeps the last contact's normal and speed for the tests to read after stepping. One step lasts
 * 0.02 seconds, and most expected numbers follow from that.
 */
#include "engine/tests/fixture.h"

namespace vantorel {
namespace {

struct Feeler : Witness {
    using Witness::Witness;
    Vec2 normal{};
    Vec2 approach{};
    // Starts as an empty function so that the trigger callback can call it without a check.
    Action onEnter = [] {};

    void onContactEnter(const Contact& contact) override {
        note("hits " + contact.other.object().name);
        normal = contact.normal;
        approach = contact.relativeVelocity;
    }
    void onContactExit(const Contact&) override { note("parts"); }
    void onTriggerEnter(Collider& other) override {
        note("enters " + other.object().name);
        onEnter();
    }
    void onTriggerExit(Collider& other) override { note("leaves " + other.object().name); }
};

class Physical : public EngineTest {
protected:
    static Body& ball(Vec2 at, const BodyOptions& options = {}, float radius = 0.5f) {
        Object& object = scene().create({.name = "ball", .at = at});
        // The collider and the body are given the same space. The body finds the collider on its
        // own object.
        object.add<Collider>({.form = Form::circle(radius), .bounce = 1, .space = options.space});
        return object.add<Body>(options);
    }
    static Collider& thing(std::string name, Vec2 at, const ColliderOptions& options) {
        return scene().create({.name = std::move(name), .at = at}).add<Collider>(options);
    }
};

TEST_F(Physical, ImpulsesForcesAndMovesActWhenPromised) {
    Body& body = ball({}, {.mass = 2});
    body.addImpulse({4, 0});
    // An impulse changes the velocity at once, by 4 / 2.
    EXPECT_EQ(body.velocity, Vec2(2, 0));
    body.addForce({0, 100});
    step(3);
    // The force acts for a single step, 100 * 0.02 / 2 = 1; the two further steps add nothing.
    EXPECT_NEAR(body.velocity.y, 1, 1e-5);

    body.placeAtRest({});
    body.moveTo({-1, 0});
    // The second move replaces the first, and the body stays at the target once it is there.
    body.moveTo({1, 1});
    step(3);
    EXPECT_LT(distance(body.position(), {1, 1}), 1e-5f);

    body.velocity = {3, 3};
    body.object().setActive(false);
    EXPECT_EQ(body.velocity, Vec2(0));
}

TEST_F(Physical, SlowAndFastBallsBothComeOffAThinWall) {
    thing("wall", {}, {.form = Form::chain({{2, -50}, {2, 50}})});
    // At 90 the ball covers 1.8 units in a step, more than its own width, and could jump the wall
    // without continuous checking. At 0.8 it needs about 0.6 seconds to close the gap of 0.5, well
    // within the 60 steps.
    for (const float speed : {0.8f, 90.0f}) {
        Body& body = ball({1, 0}, {.continuous = true});
        auto& feeler = body.object().add<Feeler>(events);
        body.velocity = {speed, 0};
        step(60);
        EXPECT_NEAR(body.velocity.x, -speed, speed / 100);
        EXPECT_EQ(seen(), (Events{"ball hits wall", "ball parts"}));
        // The normal points from the wall to the ball. The approach is the other's velocity less
        // the ball's own, so it is negative too.
        EXPECT_NEAR(feeler.normal.x, -1, 1e-4);
        EXPECT_NEAR(feeler.approach.x, -speed, 1e-3);
        destroy(body.object());
        // Destruction waits for the end of a frame; this step clears the first ball away before
        // the second is made in its place.
        step();
    }
}

TEST_F(Physical, AMovedKinematicBodyStrikesAndLayersAndSpacesKeepBodiesApart) {
    Body& struck = ball({1.5f, 0});
    Body& deep = ball({1.5f, 0}, {.space = Space::Deep});
    Body& ghost = ball({1.5f, 0});
    ghost.object().layer = 3;
    // The three balls share one spot. Switching off the pair of layers keeps the ghost from the
    // struck ball as well as from the bat.
    physics().setLayersMeet(0, 3, false);
    Body& bat = ball({}, {.motion = Motion::Kinematic});
    // The surfaces meet when the bat reaches 0.5, so the second move strikes. 0.3 in 0.02 seconds
    // is a speed of 15, and the bounce makes the ball leave faster than that.
    for (const float x : {0.3f, 0.6f, 0.9f}) {
        bat.moveTo({x, 0});
        step();
    }
    EXPECT_GT(struck.velocity.x, 15);
    EXPECT_EQ(deep.velocity, Vec2(0));
    EXPECT_EQ(ghost.velocity, Vec2(0));
}

TEST_F(Physical, TriggersFollowTransformsWithNoBodyAtAll) {
    Object& arm = scene().create();
    Object& tip = arm.child({.name = "tip", .at = {3, 0}});
    tip.add<Collider>({.form = Form::capsule({1, 0.4f}), .trigger = true});
    tip.add<Feeler>(events);
    thing("fly", {0, 3}, {.form = Form::box({1, 1}), .trigger = true});
    const auto after = [&](const Action& change) {
        change();
        step(2);
        return seen();
    };
    // Turning the arm by 90 degrees carries the tip from (3, 0) to (0, 3), onto the fly.
    EXPECT_EQ(after([&] { arm.setAngle(90); }), Events{"tip enters fly"});
    // Growing while already inside is not a new entry.
    EXPECT_EQ(after([&] { tip.setScale(1.5f); }), Events{});
    EXPECT_EQ(after([&] { tip.setScale(0); }), Events{"tip leaves fly"});
    EXPECT_EQ(after([&] { tip.setScale(1); }), Events{"tip enters fly"});
    // Switching off and on between two frames tells a new entry but no leaving.
    EXPECT_EQ(after([&] {
                  arm.setActive(false);
                  arm.setActive(true);
              }),
              Events{"tip enters fly"});
}

TEST_F(Physical, AColliderBelongsToTheNearestBodyAboveItAsItIsNow) {
    Object& cart = scene().create({.name = "cart"});
    Object& wheel = cart.child({.name = "wheel"});
    const Collider& collider = wheel.add<Collider>({.form = Form::circle(0.5f)});
    EXPECT_EQ(collider.body(), nullptr);
    Body& carried = cart.add<Body>();
    EXPECT_EQ(collider.body(), &carried);
    Body& own = wheel.add<Body>();
    EXPECT_EQ(collider.body(), &own);
    destroy(own);
    // The body is removed at the end of the frame, so the collider goes back to the cart's body
    // after a step. Adding a body or changing the parent takes effect at once.
    step(1);
    EXPECT_EQ(collider.body(), &carried);
    Body& other = scene().create({.name = "trolley"}).add<Body>({.motion = Motion::Kinematic});
    EXPECT_EQ(collider.body(), &carried);
    wheel.setParent(&other.object());
    EXPECT_EQ(collider.body(), &other);
    wheel.setParent(nullptr);
    EXPECT_EQ(collider.body(), nullptr);
}

TEST_F(Physical, CollidersMayBeSwitchedInsideACallback) {
    Collider& pocket = thing("pocket", {2, 0}, {.form = Form::circle(0.5f), .trigger = true});
    pocket.object().add<Feeler>(events);
    thing("wall", {4, 0}, {.form = Form::box({1, 9})});
    Body& body = ball({});
    body.object().add<Feeler>(events).onEnter = [&] {
        // The ball loses its collider while the entry is still being told. Both sides hear of it
        // all the same, and the ball then passes through the wall: 60 steps at speed 5 cover 6
        // units.
        body.object().get<Collider>().setEnabled(false);
    };
    body.velocity = {5, 0};
    step(60);
    EXPECT_EQ(seen(), (Events{"pocket enters ball", "ball enters pocket"}));
    EXPECT_GT(body.position().x, 5);
}

TEST_F(Physical, CastsSkipWhatHoldsTheirOriginAndHonourMasks) {
    ball({});
    thing("box", {5, 0}, {.form = Form::box({2, 2})}).object().layer = 10;
    thing("disc", {3, 0.8f}, {.form = Form::circle(0.5f)});

    // The direction need not have length one. The ray starts inside the ball, which is skipped,
    // and passes below the disc, whose lowest point is at 0.3.
    const auto ray = castRay({}, {2, 0}, 99);
    ASSERT_TRUE(ray);
    EXPECT_EQ(ray->collider->object().name, "box");
    EXPECT_EQ(ray->point, Vec2(4, 0));
    const auto circle = castCircle({}, 0.5f, {1, 0}, 99);
    EXPECT_EQ(circle->collider->object().name, "disc");
    // The centres are 1 apart at contact and 0.8 of that is vertical, leaving 0.6 across: 3 - 0.6
    // = 2.4.
    EXPECT_NEAR(circle->centroid.x, 2.4f, 1e-5);
    // With the disc masked out, the box's face at 4 stops the circle 0.5 earlier.
    EXPECT_NEAR(castCircle({}, 0.5f, {1, 0}, 99, {.layers = maskOf(10)})->distance, 3.5f, 1e-5);
    EXPECT_FALSE(castRay({}, {1, 0}, 3.9f));
    EXPECT_EQ(overlapping(Form::circle(1, {3.5f, 0})).size(), 2u);
}

TEST_F(Physical, PointsFindConcaveFormsAndTheForemostCollider) {
    Collider& corner = thing(
        "corner", {}, {.form = Form::polygon({{0, 0}, {0, 4}, {1, 4}, {1, 1}, {4, 1}, {4, 0}})});
    EXPECT_EQ(colliderAt({0.5f, 3}), &corner);
    // The point lies in the notch of the L, inside its bounds but outside its form.
    EXPECT_EQ(colliderAt({2, 2}), nullptr);
    EXPECT_LT(distance(corner.nearest({3, 2}), {3, 1}), 1e-5f);
    Collider& nearer = scene().create({.z = -1}).add<Collider>({.form = Form::circle(1)});
    EXPECT_EQ(colliderAt({0.5f, 0.5f}), &nearer);
    // Touch priority outweighs depth: the corner now wins although the circle is in front.
    corner.touchPriority = 1;
    EXPECT_EQ(colliderAt({0.5f, 0.5f}), &corner);
}

TEST_F(Physical, OfOverlappingTouchAreasTheFingerTakesTheNearer) {
    const ColliderOptions area{.form = Form::box({2, 2}), .touchable = true};
    Collider& left = scene().create({.at = {0, 0}}).add<Collider>(area);
    Collider& right = scene().create({.at = {1, 0}}).add<Collider>(area);
    // The areas overlap from 0 to 1, and the point at 0.4 is closer to the left centre at 0 than
    // to the right one at 1.
    EXPECT_EQ(touchableAt(camera().toScreen(Vec2{0.4f, 0.3f})), &left);
    EXPECT_EQ(touchableAt(camera().toScreen(Vec2{0.6f, 0.3f})), &right);
}

TEST_F(Physical, TwoBouncesWithinOneStepAreToldAsTheyHappened) {
    thing("left", {-1, 0}, {.form = Form::box({1, 4})});
    thing("right", {1, 0}, {.form = Form::box({1, 4})});
    Body& body = ball({}, {.continuous = true}, 0.2f);
    body.object().add<Feeler>(events);
    // The ball travels 1.2 in the step: 0.3 to the right wall, 0.6 back to the left one and 0.3 to
    // the middle, so there is no third hit.
    body.velocity = {60, 0};
    step();
    EXPECT_EQ(seen(), (Events{"ball hits right", "ball hits left"}));
}

TEST_F(Physical, BodiesAreDrawnBetweenTheirSteps) {
    // Four frames now share one physics step. The position plus the lag is where the body is
    // drawn, and that must advance by 1 / 200 in each measured frame, not by 0.02 in every fourth.
    clock().frameRate = 200;
    Body& body = ball({});
    body.velocity = {1, 0};
    step(8);
    for (int frame = 0; frame < 8; ++frame) {
        const float before = body.position().x + body.object().lag.offset.x;
        step();
        EXPECT_NEAR(body.position().x + body.object().lag.offset.x - before, 0.005f, 1e-5);
    }
}

} // namespace
} // namespace vantorel
