/*
 * Builds the carrom board as a tree of objects under one root at `kCentre`. `addBoard` lays down
 * the wood and then makes four quarters, each turned 90 degrees further, which `addMarkings` and
 * `addRim` fill with the same layout. The helpers therefore work in a quarter's own axes, with its
 * rim at positive y, and the quarter's angle carries shapes and colliders to the right edge.
 */
#include "games/carrom/board.h"

#include "games/carrom/rim_sounds.h"
#include "games/carrom/sounds.h"

namespace vantorel::CarromGameAI {
namespace {

constexpr float kFrameWidth = 0.22f;
constexpr float kWallThickness = 2;
constexpr float kInkWidth = 0.035f;
constexpr float kMarkWidth = 0.018f;
constexpr Colour kFrameColour = rgb(0x96582F);
constexpr Colour kWoodColour = rgb(0xF8D9A0);
constexpr Colour kMarkColour = rgb(0xC98445);

// `look` is taken by value, so forcing the round radius here leaves the caller's options
// untouched.
void addDisc(Object& parent, Vec2 at, float radius, ShapeOptions look) {
    look.radius = kRound;
    parent.child({.at = at, .size = Vec2{2 * radius}}).add<Shape>(look);
}

/// A base line, and the pocket and arrow at one end of it.
void addMarkings(Object& quarter, Colour lineColour) {
    // `kCentre` lies midway between the two striker lines, so both are 1.5995 from it and one
    // layout fits either side.
    constexpr float kBaseY = lineOf(kWhiteSide) - kCentre.y;
    constexpr float kBaseRadius = 0.12f;
    // The strip runs one disc radius past the striker's reach, 1.37 each way, so the discs at its
    // ends sit inside its rounded caps.
    quarter.child({.at = {0, kBaseY}, .size = 2.0f * Vec2{kLineReach + kBaseRadius, kBaseRadius}})
        .add<Shape>({.colour = lineColour.withAlpha(0.2f),
                     .radius = kRound,
                     .outline = kMarkWidth,
                     .outlineColour = kFrameColour});
    for (const float x : {-kLineReach, kLineReach}) {
        addDisc(quarter, {x, kBaseY}, kBaseRadius,
                {.colour = kWoodColour, .outline = kMarkWidth, .outlineColour = kFrameColour});
        addDisc(quarter, {x, kBaseY}, 0.07f, {.colour = lineColour});
    }

    const auto mark = [&](std::vector<Vec2> points) {
        quarter.child().add<Line>(
            {.points = std::move(points), .width = kMarkWidth, .colour = kMarkColour});
    };
    // The shaft runs along the diagonal and stops short of the pocket centred at 1.87.
    mark({Vec2{0.84f}, Vec2{1.58f}});
    mark({{1.47f, 1.56f}, Vec2{1.58f}, {1.56f, 1.47f}});
    mark(arc(Vec2{0.98f}, 0.2f, 90, 360));

    addDisc(quarter, Vec2{kPocketOffset}, kHoleRadius, {.colour = kNight, .outline = kInkWidth});
    addDisc(quarter, Vec2{kPocketOffset}, 0.15f, {.colour = kInk});
}

void addRim(Object& quarter) {
    Object& rim = quarter.child({.name = "Rim", .at = {0, kHalfWidth + kWallThickness / 2}});
    // The inner face lies exactly at `kHalfWidth`: centre 3.1 less half the thickness is 2.1. Each
    // box is 8.2 long, so neighbouring rims overlap at the corners and leave no gap.
    rim.add<Collider>({.form = Form::box({2 * (kHalfWidth + kWallThickness), kWallThickness})});
    rim.add<AudioSource>();
    rim.add<BoundrySound_CaromGameNormal>(kRimSounds);
    rim.add<CarromGame::disableCollider_CaromGame>().breakshots = {
        rim.child().add<AudioSource>({.clip = &kThudSound})};
}

} // namespace

Object& addBoard(Scene& scene) {
    Object& board = scene.create({.name = "Board", .at = kCentre});
    Object& wood = board.child({.size = Vec2{2 * (kHalfWidth + kFrameWidth)},
                                .angle = uprightFor(kWhiteSide),
                                .order = -2});
    wood.add<Shape>(
        {.colour = kFrameColour, .radius = 0.44f, .outline = kInkWidth, .shadow = {0, -0.07f}});
    // Concentric with the frame's rounded corner: half of 4.64 less the radius 0.44 gives 1.88.
    wood.child().add<Line>({.points = arc(Vec2{-1, 1} * 1.88f, 0.33f, 90, 180),
                            .width = 0.04f,
                            .colour = kWhite.withAlpha(0.4f)});
    // The corners curve about the pockets' centres: 2.135 less the radius 0.265 is 1.87, which is
    // `kPocketOffset`.
    wood.child({.size = Vec2{2 * (kHalfWidth + kInkWidth)}})
        .add<Shape>(
            {.colour = kWoodColour, .radius = kHoleRadius + kInkWidth, .outline = kInkWidth});
    wood.child({.size = Vec2{1.7f}}).add<Sprite>({.picture = "carrom/rosette"});

    float angle = 0;
    // The order matters: the first quarter is unturned and holds white's line at the top, the
    // third is turned by 180 and holds black's.
    for (const Colour line :
         {colourOf(kWhiteSide), kMarkColour, colourOf(kBlackSide), kMarkColour}) {
        Object& quarter = board.child({.angle = angle, .order = -1});
        addMarkings(quarter, line);
        addRim(quarter);
        angle += 90;
    }
    board.child({.tag = kBreakTag}).add<Collider>({.form = Form::circle(0.62f), .trigger = true});
    return board;
}

} // namespace vantorel::CarromGameAI
