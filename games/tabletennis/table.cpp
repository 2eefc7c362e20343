/*
 * The table is a stack of flat shapes under one parent at the origin, with a separate canvas
 * behind for the floor. No piece sets an order of its own, so each relies on being added after
 * what it must cover: apron, white sheet, green court, sheen, centre line, net.
 */
#include "games/tabletennis/table.h"

namespace vantorel::tabletennis {
namespace {

constexpr Colour kTop = rgb(0x1E9E6E);
constexpr Colour kApron = rgb(0x14694B);
constexpr float kCornerRadius = 0.3f;
constexpr float kOutline = 0.09f;
constexpr float kLineWidth = 0.14f;
/// How much of the table's side shows below its top.
constexpr float kThickness = 0.3f;
/// Behind the backdrop's dots.
constexpr int kFloorOrder = -11;

void addFloor() {
    Object& floor = addCanvas("Floor", {.order = kFloorOrder, .overBars = true});
    // Each half hangs by the middle of its top edge and is turned towards its side, so the two
    // colours meet at that edge.
    for (const Side side : {Side::Red, Side::Blue}) {
        floor
            .child({.size = screen().size() * Screen::kWidestWindow,
                    .angle = facing(side),
                    .pivot = {0.5f, 1}})
            .add<Shape>({.colour = groundOf(side)});
    }
}

} // namespace

void addTable(Scene& scene) {
    addFloor();
    Object& table = scene.create({.name = "Table"});
    const Vec2 size = kTable.grown(kOutline).size();
    // Set 0.3 lower than the white sheet and of equal size, it shows only as a strip along the
    // bottom.
    table.child({.at = {0, -kThickness}, .size = size})
        .add<Shape>({.colour = kApron,
                     .radius = kCornerRadius,
                     .outline = kOutline,
                     .shadow = {0.3f, -0.25f}});
    table.child({.size = size})
        .add<Shape>({.colour = kWhite, .radius = kCornerRadius, .outline = kOutline});

    // The white left round the green is the line along the edge.
    const Vec2 court = kTable.grown(-kLineWidth).size();
    table.child({.size = court}).add<Shape>({.colour = kTop, .radius = kCornerRadius / 3});
    table.child({.size = court}).add<Sprite>({.picture = "tabletennis/sheen"});
    // The centre line is half as wide as the edge's, 0.07, and runs the full 15 units.
    table.child({.size = {kLineWidth / 2, kTable.size().y}}).add<Shape>({.colour = kWhite});
    // At 9 wide against the table's 8.4, the net stands out by 0.3 on either side.
    table.child({.name = "Net", .size = {9, 1.4f}}).add<Sprite>({.picture = "tabletennis/net"});
}

} // namespace vantorel::tabletennis
