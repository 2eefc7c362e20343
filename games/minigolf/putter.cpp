/*
 * Draws what surrounds a shot, without deciding any of it. Two components read the state of
 * GolfSnooker late in the frame: one moves the putter with the pull, the other shows a pulsing
 * ring while a ball may be taken. addPutter builds their objects and also fills in the stick and
 * both lines, which GolfSnooker uses in its own frame step, so it has to run before the first
 * frame.
 */
#include "games/minigolf/putter.h"

#include "games/minigolf/match.h"

namespace vantorel::Minigolf {
namespace {

constexpr Vec2 kPutterSize{3.3f, 1.2f};
/// The middle of its face.
constexpr Vec2 kPutterPivot{0.83f, 0.94f};
/// How far it is drawn back for each unit of pull.
constexpr float kBackswing = 0.2f;
constexpr double kStrokeSeconds = 0.06;
constexpr double kFadeSeconds = 0.25;

constexpr float kRingSize = 1.3f;
constexpr float kRingSwell = 1.2f;
constexpr double kRingPulseSeconds = 0.5;

/// The putter is drawn back with the pull, and swings through and fades when that ends.
class Putter : public Component {
public:
    explicit Putter(GolfSnooker& shots) : shots_(shots) {}

    void onLateFrame() override {
        // Keeps last frame's state beside the new one, so that the swing starts once, on the frame
        // in which the pull ends.
        const bool wasHeld = std::exchange(held_, shots_->lineAppear);
        if (held_) {
            // A stroke or fade still running from the last shot would pull against the position
            // and opacity set here.
            cancelTweens(object());
            object().opacity = 1;
            // The stick's y axis points along the shot, so negative y is behind the ball. A full
            // pull of 8 draws the face back 1.6 beyond the ball's edge.
            object().setLocalPosition(Vec2{0, -kBallRadius - kBackswing * shots_->finalHitValue});
        } else if (wasHeld) {
            moveLocalYTo(object(), 0, kStrokeSeconds);
            // The fade outlasts the stroke, so the putter is still visible as it reaches the ball.
            fadeTo(object(), 0, kFadeSeconds).ease(ease::inQuad);
        }
    }

private:
    Ref<GolfSnooker> shots_;
    bool held_ = false;
};

/// Pulses round the ball until a person takes hold of it.
class Invitation : public Component {
public:
    explicit Invitation(GolfSnooker& shots) : shots_(shots) {}

    void onStart() override {
        scaleTo(object(), kRingSwell, kRingPulseSeconds).ease(ease::inOutSine).pingPong();
    }
    void onLateFrame() override {
        object().opacity = match().activeTouch && !shots_->lineAppear ? 1 : 0;
        // The ring is no child of the ball, so it has to be moved there every frame and does not
        // shrink with it.
        object().setPosition(shots_->ball->position());
    }

private:
    Ref<GolfSnooker> shots_;
};

} // namespace

void addPutter(Scene& scene, GolfSnooker& shots) {
    Object& lines = scene.create({.name = "Lines", .order = kGuideOrder});
    shots.line1 = lines.add<Line>(
        {.width = 0.12f, .colour = kInk.withAlpha(0.55f), .endColour = kInk.withAlpha(0.15f)});
    shots.line2 = lines.add<Line>({.width = 0.13f, .dash = 0.06f, .gap = 0.26f});

    Object& ring = lines.child({.name = "Ring", .size = Vec2{kRingSize}, .opacity = 0});
    ring.add<Shape>({.colour = kWhite.withAlpha(0.25f),
                     .radius = kRound,
                     .outline = 0.08f,
                     .outlineColour = kWhite});
    ring.add<Invitation>(shots);

    shots.stick = scene.create({.name = "Stick", .order = kBallOrder});
    Object& putter = shots.stick->child({.size = kPutterSize, .pivot = kPutterPivot, .opacity = 0});
    putter.add<Sprite>({.picture = "minigolf/putter"});
    putter.add<Putter>(shots);
}

} // namespace vantorel::Minigolf
