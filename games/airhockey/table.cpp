/*
 * Builds the table as a picture and a separate set of colliders. `addTable` draws the parts about
 * the origin, then calls `addEnd` once for each side. `addEnd` works in red's coordinates, with
 * the goal at the bottom, and hangs its pieces on a turned parent, so one set of numbers serves
 * both ends. The drawn frame stops nothing: the puck is held by the wall children, whose inner
 * faces follow the edge of `kIce`.
 */
#include "games/airhockey/table.h"

namespace vantorel::airhockey {
namespace {

/// So round that a puck pressed into a corner always slips out to one side.
constexpr float kCornerRadius = 2.3f;
// Affects the drawing alone; the colliders use `kWallThickness`.
constexpr float kRimWidth = 0.5f;
/// Far thicker than the rim looks: a mallet can press the puck deep into it.
constexpr float kWallThickness = 2.4f;
constexpr float kLineWidth = 0.12f;
constexpr Colour kIceColour = rgb(0xF2FAFF);
constexpr Colour kLineColour = rgb(0xBCDCEB);

/// One end of the table, built as red's and turned to face `side`.
void addEnd(Scene& scene, Side side) {
    // Pieces must be children of this object: one created directly in the scene would miss the
    // turn, and blue's would land at red's end.
    Object& end = scene.create({.name = "End", .angle = facing(side)});
    const float goalLine = kIce.min.y;

    Object& ground = end.child({.size = screen().size() / 100.0f * Screen::kWidestWindow,
                                .pivot = {0.5f, 1},
                                .order = -3});
    ground.add<Shape>({.colour = colourOf(side)});
    ground.add<OverBars>();
    // The radius of 2.25 puts the half circle's feet 0.35 outside a goal mouth that reaches 1.9 to
    // each side.
    end.child({.order = -1})
        .add<Line>({.points = arc({0, goalLine}, 2.25f, 0, 180),
                    .width = kLineWidth,
                    .colour = colourOf(side)});
    end.child({.at = {0, goalLine - 0.2f}, .size = {2 * kGoalHalfWidth, 0.6f}, .order = 3})
        .add<Shape>({.colour = colourOf(side), .radius = 0.2f, .outline = 0.08f});

    const auto wall = [&](Form form) {
        end.child({.tag = kWallTag}).add<Collider>({.form = std::move(form)});
    };
    // The chain runs along the middle of the wall, half a thickness outside the ice: 2.3 + 1.2 =
    // 3.5 from the corner's centre, which leaves the inner face at the corner radius of 2.3.
    const float reach = kCornerRadius + kWallThickness / 2;
    std::vector<Vec2> rim =
        arc(kIce.at({1, 0}) + Vec2{-kCornerRadius, kCornerRadius}, reach, -72, 0, 8);
    // Carries the rim from the corner up to the centre line at x = 5.8, where the other end's rim
    // meets it. The inner face is at 5.8 - 1.2 = 4.6, the edge of the ice.
    rim.emplace_back(rim.back().x, 0);
    // The shapes describe the right half; the second pass negates x for the left. The box beside
    // the goal spans x from 1.9 to 4.3, overlapping the start of the corner so that no gap is
    // left.
    for (const float mirror : {1.0f, -1.0f}) {
        const Affine flip{.x = {mirror, 0}};
        wall(Form::chain(rim, kWallThickness).mapped(flip));
        wall(Form::box(Vec2{kWallThickness},
                       Vec2{kGoalHalfWidth, goalLine} + Vec2{1, -1} * (kWallThickness / 2))
                 .mapped(flip));
    }
    // Closes the goal pocket: its near face is at y = -11, level with the backs of the boxes
    // beside the mouth.
    wall(Form::box({kIce.size().x, 1}, {0, goalLine - kWallThickness - 0.5f}));

    // A goal counts once the puck's centre is over the line.
    end.child({.tag = goalTagOf(opposite(side)), .at = {0, goalLine - kPuckRadius - 1}})
        .add<Collider>({.form = Form::box({2 * kGoalHalfWidth, 2}), .trigger = true});
}

} // namespace

void addTable(Scene& scene) {
    // Adding the rim's width to the corner radius as well as to the size keeps the rim equally
    // wide round the corners.
    Object& table =
        scene.create({.name = "Table", .size = kIce.grown(kRimWidth).size(), .order = -2});
    table.add<Shape>({.colour = kNight,
                      .radius = kCornerRadius + kRimWidth,
                      .outline = 0.08f,
                      .shadow = {0, -0.14f}});
    table.child({.size = kIce.grown(0.06f).size()})
        .add<Shape>({.colour = kIceColour, .radius = kCornerRadius, .outline = 0.06f});
    // The size is a whole number of tiles, 11 by 23 at 0.7 each, so none is cut at an edge.
    table.child({.size = {7.7f, 16.1f}})
        .add<Sprite>(
            {.picture = "shell/dot", .colour = kLineColour.withAlpha(0.5f), .tile = {0.7f, 0.7f}});
    table.child({.size = {kIce.size().x, kLineWidth}}).add<Shape>({.colour = kLineColour});
    table.child({.size = {3.1f, 3.1f}})
        .add<Shape>({.colour = kClear,
                     .radius = kRound,
                     .outline = kLineWidth,
                     .outlineColour = kLineColour});
    addEnd(scene, Side::Red);
    addEnd(scene, Side::Blue);
}

} // namespace vantorel::airhockey
