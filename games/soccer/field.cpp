/*
 * Lays out the pitch as a tree of scene objects: painted shapes and lines, solid walls, and tagged
 * triggers and markers. One central object carries the grass, stripes and centre markings, while
 * everything near a goal is written once in a goal-line frame and placed twice, turned for each
 * side. Game rules stay outside: BallManager reacts to the tags on the posts and goal triggers,
 * and OpponentAI looks up the marker in red's goal.
 */
#include "games/soccer/field.h"

#include "games/soccer/decor.h"

namespace vantorel::soccer {
namespace {

// Named as an end sees them, with x across the field: the width comes from the field's y, 21.2 / 2
// = 10.6, and the length from its x, 40.4 / 2 = 20.2.
constexpr float kHalfWidth = kField.size().y / 2;
constexpr float kHalfLength = kField.size().x / 2;
constexpr float kCornerRadius = 2.6f;
constexpr float kRimWidth = 0.55f;
constexpr float kInkWidth = 0.18f;
/// Far thicker than the rim looks: a disc at full speed can press the ball into it.
constexpr float kWallThickness = 4;
constexpr float kWallBounce = 0.8f;
constexpr float kPostRadius = 0.42f;
constexpr int kStripes = 13;
constexpr float kChalkWidth = 0.2f;
constexpr Colour kChalk = kWhite.withAlpha(0.8f);
constexpr Colour kSummerGrass = rgb(0x35B56B);
constexpr Colour kCupGrass = rgb(0x239B62);

void chalk(Object& parent, std::vector<Vec2> points, bool closed = false) {
    parent.child().add<Line>(
        {.points = std::move(points), .width = kChalkWidth, .colour = kChalk, .closed = closed});
}

void chalkSpot(Object& parent, Vec2 at) {
    parent.child({.at = at, .size = {0.55f, 0.55f}})
        .add<Shape>({.colour = kChalk, .radius = kRound});
}

/// Three sides of a box that stands on the goal line.
void chalkBox(Object& end, float halfWidth, float depth) {
    chalk(end, {{-halfWidth, 0}, {-halfWidth, depth}, {halfWidth, depth}, {halfWidth, 0}});
}

void addWalls(Object& end) {
    // The chain's middle line runs half a thickness outside the grass, at 2.6 + 2 = 4.6 from the
    // corner's centre, so that its inner face follows the edge.
    const float reach = kCornerRadius + kWallThickness / 2;
    std::vector<Vec2> corner = arc({kHalfWidth - kCornerRadius, kCornerRadius}, reach, -90, 0, 8);
    // Carries the side wall on to the halfway line, where the other end's wall meets it.
    corner.emplace_back(corner.back().x, kHalfLength);
    const auto wall = [&](Form form, float bounce) {
        end.child().add<Collider>({.form = std::move(form), .bounce = bounce});
    };
    for (const float hand : {-1.0f, 1.0f}) {
        const Affine mirror{.x = {hand, 0}};
        // This block spans 4.45 to 8.45 across, from the post to just past the corner's start at
        // 8. Its front is flush with the goal line and its inner side also walls the net.
        const Vec2 besideGoal{kGoalHalfWidth + kWallThickness / 2, -kWallThickness / 2};
        wall(Form::chain(corner, kWallThickness).mapped(mirror), kWallBounce);
        wall(Form::box(Vec2{kWallThickness}, besideGoal).mapped(mirror), kWallBounce);
    }
    // The back of the net holds the ball.
    wall(Form::box({2 * kHalfWidth, kWallThickness}, {0, -kNetDepth - kWallThickness / 2}), 0);
}

void addGoal(Object& end, Side side) {
    const Vec2 inside{2 * kGoalHalfWidth, kNetDepth};
    end.child({.size = inside, .pivot = {0.5f, 1}})
        .add<Shape>({.colour = kSummerGrass.darker(0.25f), .radius = 0.3f});
    chalk(end, {{-kGoalHalfWidth, 0}, {kGoalHalfWidth, 0}});
    end.child({.at = {0, -kNetDepth / 2}, .size = inside + 1.0f, .order = kNetOrder - kGrassOrder})
        .add<Sprite>({.picture = painted("soccer/net", colourOf(side))});
    for (const float hand : {-1.0f, 1.0f}) {
        // The collider sits on the tagged object itself, because BallManager reads the tag of the
        // object it hits to play the post's sound.
        Object& post = end.child({.tag = kPostTag,
                                  .at = {hand * kGoalHalfWidth, 0},
                                  .size = Vec2{2 * kPostRadius + kInkWidth},
                                  .order = kNetOrder - kGrassOrder});
        post.add<Shape>({.radius = kRound, .outline = kInkWidth});
        post.add<Collider>({.form = Form::circle(kPostRadius), .bounce = kWallBounce});
    }
    // Only the ball goes into the net: a disc knocked at its goal stops on the line, in play.
    end.child({.at = {0, -kWallThickness / 2}, .layer = kDiscStopLayer})
        .add<Collider>(
            {.form = Form::box({2 * kGoalHalfWidth, kWallThickness}), .bounce = kWallBounce});
    // A goal counts once the whole ball is over the line.
    end.child({.tag = goalTagOf(side), .at = {0, -2 * kBallRadius - inside.y / 2}})
        .add<Collider>({.form = Form::box(inside), .trigger = true});
}

/// Half the field, as its side sees it: from the middle of the goal line, with y up the field.
void addEnd(Scene& scene, Side side) {
    Object& end = scene.create({.name = "End",
                                .at = goalCentreOf(side),
                                .angle = kUpright + facing(side),
                                .order = kGrassOrder});
    chalkBox(end, 5.6f, 3.6f);
    chalkBox(end, 8, 9);
    chalkSpot(end, {0, 6.6f});
    // The arc's ends lie at 6.6 + 4.4 * sin 34.5° = 9.09, just on the edge of the box of depth 9,
    // so only the part outside it is drawn.
    chalk(end, arc({0, 6.6f}, 4.4f, 34.5f, 145.5f));
    addWalls(end);
    addGoal(end, side);
}

} // namespace

void addField(Scene& scene) {
    // The disc stop fills the goal mouth; if these layers met, the ball would bounce at the line
    // and never reach the trigger.
    physics().setLayersMeet(kBallLayer, kDiscStopLayer, false);
    Object& field = scene.create({.name = "Field",
                                  .at = kCentreSpot,
                                  .size = kField.grown(kRimWidth).size(),
                                  .order = kGrassOrder});
    field.add<Shape>({.colour = kCream,
                      .radius = kCornerRadius + kRimWidth,
                      .outline = kInkWidth,
                      .shadow = {-0.35f, 0}});
    Object& grass = field.child({.name = "Grass", .size = kField.grown(0.1f).size()});
    grass.add<Shape>({.colour = kSummerGrass, .radius = kCornerRadius, .outline = 0.12f});
    // Tints the shape added above when it starts, with entry 1 if the store's IsTournament is 1
    // and entry 0 otherwise. Both indices must stay within the list, as at() throws beyond it.
    grass.add<SoccerFieldBgController>(
        {.availableFields = {kSummerGrass, kCupGrass}, .selectedFieldId = 0, .randomFieldId = 1});

    const float stripeWidth = kField.size().x / kStripes;
    // Paints the odd stripes, 1 to 11 of 0 to 12, which leaves a plain one at both goals.
    for (int stripe = 1; stripe < kStripes; stripe += 2) {
        const float x = kField.min.x + (static_cast<float>(stripe) + 0.5f) * stripeWidth;
        field.child({.at = {x, 0}, .size = {stripeWidth, kField.size().y}})
            .add<Shape>({.colour = kWhite.withAlpha(0.1f)});
    }
    chalk(field, {{0, -kHalfWidth + 0.1f}, {0, kHalfWidth - 0.1f}});
    // Stops at 354 degrees, 59 steps of 6, because closing the line draws the last step.
    chalk(field, arc({}, 4.2f, 0, 354, 59), true);
    chalkSpot(field, {});

    addEnd(scene, Side::Red);
    addEnd(scene, Side::Blue);
    // OpponentAI finds this by tag in its onCreate and aims at it, so it must exist by then.
    scene.create({.tag = kRedGoalCentreTag, .at = goalCentreOf(Side::Red)});
}

} // namespace vantorel::soccer
