/*
 * Draws the paddles' pictures, a ring round the ball while it waits for a serve, and two short
 * effects. The two components take their cue from the paddle or the ball late in each frame and
 * change only what is shown, while the free functions put the pieces together.
 */
#include "games/tabletennis/looks.h"

#include "games/common/ai_checking.h"

namespace vantorel::tabletennis {
namespace {

constexpr float kEffectSeconds = 0.28f;
/// Over the table, and under the paddles and the ball.
constexpr int kMarkOrder = 1;
constexpr int kSparkleOrder = 5;

/// Carries a paddle's picture, which leans outwards as a wrist does. The computer's paddle moves in
/// small jerks, so its picture glides after it.
class Wrist : public Component {
public:
    explicit Wrist(Side side) : side_(side) {}

    // Starting at the paddle keeps the first glide from coming in from the origin.
    void onStart() override { shown_ = object().position(); }
    void onLateFrame() override {
        const Vec2 paddle = object().parent()->position();
        const bool glides = side_ == Side::Blue && AIchecking::instance->AI;
        // At 60 frames a second each frame closes 24 / 60 = 0.4 of the gap, and the clamp keeps a
        // frame longer than 1/24 s from overshooting.
        shown_ = glides ? lerp(shown_, paddle, clamp01(kGlide * clock().delta())) : paddle;
        object().setPosition(shown_);
        // The lean follows the shown place, not the paddle's, so it glides too: at x 2 it is 9 * 2
        // = 18 degrees times the side's end.
        object().setAngle(facing(side_) + kLeanPerUnit * shown_.x * endOf(side_));
    }

private:
    static constexpr float kGlide = 24;
    static constexpr float kLeanPerUnit = 9;

    Side side_;
    Vec2 shown_{};
};

class ServeRing : public Component {
public:
    ServeRing(Ball_TableTenies& ball, Shape& ring) : ball_(ball), ring_(ring) {}

    void onLateFrame() override {
        object().setPosition(ball_->object().position());
        // Only the child is switched, since the holder must stay active for this to run and bring
        // the ring back.
        ring_->object().setActive(matchIsOn() && ball_->awaitsServe());
        ring_->outlineColour = groundOf(ball_->receiver());
    }

private:
    Ref<Ball_TableTenies> ball_;
    Ref<Shape> ring_;
};

Shape& addRing(Object& object, float diameter) {
    object.setSize(Vec2{diameter});
    return object.add<Shape>({.colour = kWhite.withAlpha(0.18f),
                              .radius = kRound,
                              .outline = 0.11f,
                              .outlineColour = kWhite});
}

} // namespace

// The blade comes out 2.4 * 200 / 240 = 2 blade radii wide, which is its true diameter, and the
// pivot lays its centre on the paddle's own place, so the lean turns the picture about the blade.
void dressAsPaddle(Object& paddle, Side side) {
    // The blade of the picture is 200 of its 240 by 360, with its centre a third of the way down.
    Object& picture = paddle.child({.size = Vec2{2.4f, 3.6f} * kBladeRadius,
                                    .angle = facing(side),
                                    .pivot = {0.5f, 2 / 3.0f}});
    picture.add<Sprite>({.picture = painted("tabletennis/paddle", colourOf(side))});
    picture.add<Wrist>(side);
}

void addServeRing(Scene& scene, Ball_TableTenies& ball) {
    Object& holder = scene.create({.name = "Serve ring", .order = kMarkOrder});
    Shape& ring = addRing(holder.child({.active = false}), 1.4f);
    scaleTo(ring.object(), 1.25f, 0.45).ease(ease::inOutSine).pingPong();
    holder.add<ServeRing>(ball, ring);
}

void buildRipple(Object& effect) {
    effect.order = kMarkOrder;
    addRing(effect, 0.6f);
    resizeTo(effect, Vec2{2.3f}, kEffectSeconds);
    // The quadratic ease holds the fade back: halfway through the time only a quarter of it is
    // done, so the ring is still seen while it spreads.
    fadeTo(effect, 0, kEffectSeconds).ease(ease::inQuad);
}

void buildSparkle(Object& effect) {
    effect.order = kSparkleOrder;
    effect.add<Particles>({.picture = "shell/star",
                           .colours = {kSun, kCream},
                           .burst = 7,
                           .seconds = kEffectSeconds,
                           .variety = 0.25f,
                           .speed = 6,
                           .radius = kBallRadius,
                           .size = 0.5f,
                           .spin = 360,
                           .drag = 3});
}

} // namespace vantorel::tabletennis
