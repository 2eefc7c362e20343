/*
 * Builds what each side plays on: the sea with its grid, the dock beside it and the ships in their
 * berths. addWaters does this for one side and fills in the navy it is given, and buildCell fits
 * out a single cell. Effects, wreckage and turn marks are made in advance but inactive, so that
 * play has only to switch them on. Sea and dock start inactive as well.
 */
#include "games/seabattle/waters.h"

namespace vantorel::SeaBattle {
namespace {

constexpr Colour kDeepWater = rgb(0x1E8FE0);
constexpr Colour kShallowWater = rgb(0xBFEBFF);
constexpr Colour kSmoke = rgb(0x596088);
constexpr Colour kFlame = rgb(0xFF8A3C);
// The rim of sea and dock, which the sea's background must also stay clear of.
constexpr float kOutline = 0.09f;
// Above the ships' order, so that fire and smoke show over a hull.
constexpr int kEffectOrder = 6;
/// All but closes the gaps between cells, so that no tap is lost in them.
constexpr Vec2 kCellTouchSize{1.09f};
/// Ships start off the screen, on a course that keeps clear of the cells.
constexpr Vec2 kOffing{-12, 0};

/// Runs an animation when its object is first shown.
class OnShow : public Component {
public:
    explicit OnShow(Template animate) : animate_(std::move(animate)) {}

    // This comes once in the object's life, so showing it again does not start a second animation
    // on top of the first.
    void onCreate() override { animate_(object()); }

private:
    Template animate_;
};

// Shrinks to its true size while making a quarter turn; both take 0.3 seconds, so they end
// together.
void closeIn(Object& sights) {
    sights.setScale(1.8f);
    scaleTo(sights, 1, 0.3);
    turnBy(sights, 90, 0.3);
}

// Grows taller as it gets thinner, which nearly keeps its area (0.88 by 1.12 is about 0.99), and
// swings back and forth without end.
void flicker(Object& flame) {
    scaleTo(flame, {0.88f, 1.12f}, 0.22).ease(ease::inOutSine).pingPong();
}

void spread(Object& rings) {
    rings.setScale(0.2f);
    scaleTo(rings, 1, 1.3);
    // The fade starts slowly: halfway through, only a quarter of the opacity has gone. At the end
    // the rings switch themselves off, so nobody else has to.
    fadeTo(rings, 0, 1.3).ease(ease::inQuad).then([&rings] { rings.setActive(false); });
}

// Adds a picture that stays hidden until it is activated. Without an animation, as for the splash
// and the cross, the template is empty and no OnShow is added.
Object& addEffect(Object& parent, const char* picture, float size, const Template& animate = {}) {
    Object& effect = parent.child({.size = Vec2{size}, .order = kEffectOrder, .active = false});
    effect.add<Sprite>({.picture = picture});
    if (animate) effect.add<OnShow>(animate);
    return effect;
}

// One order above the other effects, so that the smoke covers the flame and the splash.
Object& addBlast(Object& cell) {
    Object& blast = cell.child({.order = kEffectOrder + 1, .active = false});
    blast.add<Particles>({.picture = "seabattle/puff",
                          .colours = {kSmoke, kSmoke.lighter(0.4f), kFlame, kSun},
                          .burst = 18,
                          .seconds = 1,
                          .speed = 4.5f,
                          .size = 0.8f,
                          .growth = 1.4f,
                          .spin = 120,
                          .drag = 4});
    return blast;
}

/// Keeps its object level, however its parent has been turned.
class Level : public Component {
public:
    // Done on every enabling rather than once at creation, because the ship may be turned many
    // times before it sinks.
    void onEnable() override { object().setAngle(0); }
};

/// Water closing over the hull from stem to stern, and spray.
Object& addWreckage(Object& ship, int cells) {
    Object& wreckage = ship.child({.size = ship.size(), .active = false});
    for (int cell = 0; cell < cells; ++cell) {
        // The middle of each cell as a share of the ship's length: for four cells 0.125, 0.375,
        // 0.625 and 0.875.
        const float along = (static_cast<float>(cell) + 0.5f) / static_cast<float>(cells);
        const Vec2 at = ship.rect().at({0.5f, along});
        Object& waves =
            wreckage.child({.name = "Waves", .at = at, .size = {0.9f, 0.9f}, .order = 1});
        waves.add<Sprite>({.picture = "seabattle/waves", .colour = kWhite.withAlpha(0.9f)});
        waves.add<Level>();
        wreckage.child({.at = at, .order = kEffectOrder})
            .add<Particles>({.picture = "seabattle/puff",
                             .colours = {kWhite, kShallowWater, kSun},
                             .burst = 7,
                             .seconds = 1.1f,
                             .speed = 3.5f,
                             .size = 0.7f,
                             .spin = 120,
                             .drag = 3});
    }
    return wreckage;
}

// Makes the berth and the ship that belongs to it, both as children of the dock. The navy's grid
// and dock must exist by now, as both are read here.
SeaBattle_ShipBehaviour& addShip(const Navy& navy, Side side, const ShipDesign& design) {
    // Either angle means horizontal, which agrees with the default orientation that the options
    // below leave alone.
    const float rotation = side == Side::Red ? 270 : 90;
    const Vec2 mooring = rotated(design.berth, facing(side));

    Object& berth = navy.dock->child(
        {.name = "Berth", .at = mooring, .size = design.size(), .angle = rotation});
    berth.add<Sprite>({.picture = design.picture, .colour = kBlack.withAlpha(0.16f)});
    // A small spot in the middle, so that a ship has to lie right over the berth to hide its
    // outline.
    berth.add<Collider>({.form = Form::circle(0.1f), .trigger = true});
    berth.add<SeaBattle_Rotater>();

    // Starts out in the offing and fully transparent; sailIn brings it to the berth.
    Object& ship = navy.dock->child({.name = "Ship",
                                     .tag = kShipTag,
                                     .at = mooring + rotated(kOffing, facing(side)),
                                     .z = kShipZ,
                                     .size = design.size(),
                                     .angle = rotation,
                                     .order = kShipOrder,
                                     .opacity = 0});
    ship.add<Sprite>({.picture = painted(design.picture, colourOf(side))});
    // Of two ships that overlap, the later is drawn on top, so a finger must take that one.
    ship.add<Collider>({.form = Form::box(design.size() + 0.1f),
                        .trigger = true,
                        .touchable = true,
                        .touchPriority = static_cast<int>(navy.ships.size())});
    Object& turnMark = ship.child({.size = Vec2{0.7f}, .active = false});
    turnMark.add<Sprite>({.picture = "seabattle/turn"});
    return ship.add<SeaBattle_ShipBehaviour>({.side = side,
                                              .shipSize = design.cells,
                                              .shipRotation = rotation,
                                              .gridManager = navy.grid,
                                              .shipParent = berth,
                                              .turnMark = turnMark,
                                              .particle = addWreckage(ship, design.cells),
                                              .AiColor = kWhite.withAlpha(0.85f)});
}

} // namespace

// Fits out a cell one unit wide. The effects hang on the cell itself, and some are larger than it,
// such as the sights at 1.5, so they reach over its neighbours.
void buildCell(Object& cell) {
    cell.tag = kCellTag;
    cell.setSize({1, 1});
    cell.add<Collider>({.form = Form::box(kCellTouchSize), .trigger = true, .touchable = true});
    cell.add<SeaBattle_GridCell>(
        {.render = cell.add<Sprite>({.picture = "seabattle/cell", .colour = kShallowWater}),
         .target = addEffect(cell, "seabattle/sights", 1.5f, closeIn),
         .smoke = addBlast(cell),
         .fireParticle = addEffect(cell, "seabattle/flame", 0.95f, flicker),
         .scatter = addEffect(cell, "seabattle/splash", 2.4f),
         .ripple = addEffect(cell, "seabattle/ripple", 2.6f, spread),
         .cross = addEffect(cell, "seabattle/cross", 0.56f),
         .cellColor = kSun.lighter(0.35f)});
}

// Lays out one side, with the dock on the same line as the sea and set off from its centre. The
// navy is const and still gets filled, since its members stand for things kept elsewhere.
void addWaters(Scene& scene, Side side, const Navy& navy) {
    const Vec2 centre{0, kSeaReach * endOf(side)};
    Object& sea = scene.create({.name = "Sea", .at = centre, .active = false});
    sea.child({.size = Vec2{kSeaSize}, .order = -3})
        .add<Shape>(
            {.colour = kDeepWater, .radius = 0.45f, .outline = kOutline, .shadow = {0, -0.14f}});
    // A clear shape with only a coloured outline, inset by the rim on both sides, hence twice
    // kOutline. It has its own switch, apart from the sea's.
    navy.background =
        sea.child({.size = Vec2{kSeaSize - 2 * kOutline}, .order = -2, .active = false});
    navy.background->add<Shape>(
        {.colour = kClear, .radius = 0.36f, .outline = 0.13f, .outlineColour = groundOf(side)});
    navy.grid = sea.add<SeaBattle_GridManager>();

    navy.dock = scene.create({.name = "Dock",
                              .at = centre + Vec2{0, kDockReach * endOf(side)},
                              .size = {kSeaSize, 3.2f},
                              .active = false});
    navy.dock->add<Shape>(
        {.colour = kShallowWater, .radius = 0.45f, .outline = kOutline, .shadow = {0, -0.14f}});
    // Has to come last, after grid and dock are set. Each ship is built before the list grows, so
    // the touch priorities run 0, 1, 2 and so on in fleet order.
    for (const ShipDesign& design : kFleet) navy.ships.emplace_back(addShip(navy, side, design));
}

} // namespace vantorel::SeaBattle
