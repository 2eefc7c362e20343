/*
 * Builds what moves or appears on the field: discs, ball, aiming marks and the goal banner. A
 * piece is a body with a round collider, and its pictures are children that can be turned on their
 * own. The pieces are only put together here; the components added to them do the rest, and find
 * many of them again by tag. The banner is built anew for each goal, from the template that the
 * referee spawns.
 */
#include "games/soccer/pieces.h"

#include "games/soccer/ball.h"
#include "games/soccer/computer.h"
#include "games/soccer/decor.h"
#include "games/soccer/flick.h"
#include "games/soccer/goalkeeper.h"
#include "games/soccer/kick_sound.h"

namespace vantorel::soccer {
namespace {

constexpr float kPlaneZ = FormationManager::fixedZ;
/// A piece's picture has room round it for the shadow.
constexpr float kPictureToRadius = 2.4f;
constexpr float kDiscDrag = 2;
constexpr float kDiscBounce = 0.8f;
constexpr float kBallMass = 1;
/// Low, so that the net holds it. Walls and discs bring their own.
constexpr float kBallBounce = 0.1f;

// Returns the child that holds the picture, so a caller can turn it without turning the piece. A
// radius of 1 gives a picture 2.4 units across.
Object& addPicture(Object& piece, std::string picture, float radius) {
    Object& face = piece.child({.size = Vec2{kPictureToRadius * radius}, .angle = kUpright});
    face.add<Sprite>({.picture = std::move(picture)});
    return face;
}

Sprite& addSelectionCircle(Object& disc) {
    // Wider than the disc's picture, 2.7 radii against 2.4, so that the ring shows round it.
    Object& ring = disc.child({.size = Vec2{2.7f * kDiscRadius}, .order = kRingOrder});
    ring.add<Rotator>();
    ring.add<ScaleAnimator>({.intensity = 1.1f});
    return ring.add<Sprite>({.picture = "soccer/ring"});
}

void addDisc(Scene& scene, Tag tag, int unit) {
    // The computer's discs count as blue. They start on the same spots as the second person's
    // discs, and the referee switches one of these two teams off.
    const Side side = tag == kRedTag ? Side::Red : Side::Blue;
    const bool keeper = unit == 0;
    // The keeper, unit 0, waits 3.2 * 5 = 16 units along and unit 4 waits 3.2, both before the
    // factor for the side's end.
    const float alongTouchline = 3.2f * static_cast<float>(kTeamSize - unit);
    Object& disc = scene.create(
        {.tag = tag, .at = {alongTouchline * endOf(side), kField.min.y + 2}, .z = kPlaneZ});
    addPicture(disc, painted("soccer/disc", colourOf(side)), kDiscRadius);
    addPicture(disc, painted(keeper ? "soccer/glove" : "soccer/star", colourOf(side)), kDiscRadius)
        .turn(facing(side));

    // Without rotation the star or glove keeps facing its own side after a knock.
    disc.add<Body>({.drag = kDiscDrag, .fixedRotation = true, .continuous = true});
    // A person must not be able to pull the computer's discs, so these do not take touches.
    disc.add<Collider>({.form = Form::circle(kDiscRadius),
                        .bounce = kDiscBounce,
                        .touchable = tag != kComputerTag});
    disc.add<AudioSource>();
    disc.add<playerColliderManager>(kKickSound);
    if (keeper) disc.add<GoalKeeperController>({.isGoalkeeper = true});
    if (tag == kComputerTag) {
        disc.add<OpponentUnitController>({.selectionCircle = addSelectionCircle(disc)});
    } else {
        // `unitIndex` stays 0 here, and callUp fills it in when the match starts.
        disc.add<playerController>({.selectionCircle = addSelectionCircle(disc)});
    }
}

} // namespace

void addTeam(Scene& scene, Tag tag) {
    // Unit 0 comes first because it is the keeper, as in the places of each formation.
    for (int unit = 0; unit < kTeamSize; ++unit) addDisc(scene, tag, unit);
}

void addBall(Scene& scene) {
    Object& ball = scene.create(
        {.name = "Ball", .tag = kBallTag, .at = kCentreSpot, .z = kPlaneZ, .layer = kBallLayer});
    ball.add<Trail>(
        {.seconds = 0.25, .width = 1.6f * kBallRadius, .colour = kWhite.withAlpha(0.5f)});
    // BallManager is handed this picture alone; the shading above it is a separate child.
    Object& leather = addPicture(ball, "soccer/ball", kBallRadius);
    addPicture(ball, "soccer/ball_shading", kBallRadius);
    ball.add<Body>({.mass = kBallMass, .fixedRotation = true, .continuous = true});
    ball.add<Collider>({.form = Form::circle(kBallRadius), .bounce = kBallBounce});
    ball.add<AudioSource>();
    ball.add<BallManager>({.ballHitPost = &kPostSound, .leather = leather});
}

// All of it is one unit across, and scaled by the pull. The shaft's +x is the way of the pull.
void addAim(Scene& scene) {
    scene.create({.tag = kPointerTag}).add<mouseFollow>();
    scene.create({.tag = kMirrorPointTag, .z = kPlaneZ});
    scene.create({.tag = kShootCircleTag, .size = {1, 1}, .order = kAimOrder})
        .add<Shape>({.colour = kInk.withAlpha(0.22f),
                     .radius = kRound,
                     .outline = 0.014f,
                     .outlineColour = kCream});

    Object& shaft = scene.create({.tag = kArrowShaftTag, .order = kRingOrder});
    // Starts at the origin and widens from 0.04 to 0.1 towards x = -0.5. As +x is the way of the
    // pull, it points the way of the shot.
    shaft.add<Shape>({.colour = kSun,
                      .outline = 0.016f,
                      .points = {{0, -0.02f}, {0, 0.02f}, {-0.5f, 0.05f}, {-0.5f, -0.05f}}});
    // Marks the far end of the shaft and, as its child, moves with its scale: at a scale of 4 it
    // is 2 units from the origin.
    shaft.child({.tag = kAimPivotTag, .at = {-0.5f, 0}});
    // Not a child of the shaft, whose scaling would stretch the head as well.
    scene.create({.tag = kAimArrowTag, .order = kRingOrder})
        .child({.tag = kArrowHeadTag, .at = {0.2f, 0}, .size = {1, 1}})
        .add<Sprite>({.picture = "soccer/arrow_head"});
}

// Each person reads it from their own end, with a ball beside it; one alone reads it once, between
// two balls.
void buildGoalBanner(Object& banner) {
    banner.order = kBannerOrder;
    // Two readers need a card 9.6 high instead of 5.8, as the words appear twice.
    const bool bothSeated = kit::personAt(Side::Red) && kit::personAt(Side::Blue);
    Object& card = banner.child(
        {.at = kCentreSpot, .size = {19.8f, bothSeated ? 9.6f : 5.8f}, .angle = kUpright});
    card.add<Shape>({.colour = kSun, .radius = 1.6f, .outline = 0.2f, .shadow = {0, -0.5f}});
    const auto addWords = [](Object& parent, Vec2 at, float size) {
        parent.child({.at = at})
            .add<Label>({.text = "GOAL!", .size = size, .colour = kCream, .outline = 0.28f});
    };
    // Within this function the name means this lambda, not the function that makes the ball in
    // play.
    const auto addBall = [](Object& parent, Vec2 at, float size) {
        parent.child({.at = at, .size = Vec2{size}}).add<Sprite>({.picture = "soccer/ball"});
    };
    if (!bothSeated) {
        Object& words = card.child({.angle = kit::readingAngle(Side::Red)});
        addWords(words, {}, 3.3f);
        // The balls reach 7.6 + 1.65 = 9.25 from the middle, just inside the card's half width of
        // 9.9.
        for (const float x : {-7.6f, 7.6f}) addBall(words, {x, 0}, 3.3f);
        return;
    }
    // The offsets are given as the reader sees them and turn with `half`, so one set of numbers
    // serves both ends.
    for (const Side reader : {Side::Red, Side::Blue}) {
        Object& half = card.child({.angle = facing(reader)});
        addWords(half, {0, -2.15f}, 3.7f);
        addBall(half, {7.5f, 0}, 3.9f);
    }
}

} // namespace vantorel::soccer
