/*
 * Turns the course plans into scene objects: lawn, walls, hazards and scenery under one inactive
 * root for each map, and a separate path object for the computer's shot. Pieces that need their
 * own depth go through tier(), and those that a ball can strike share the wall layer and one
 * bounce. The wind and the garden are built apart from the maps.
 */
#include "games/minigolf/maps.h"

#include "games/minigolf/hazards.h"

namespace vantorel::Minigolf {
namespace {

constexpr float kWallThickness = 0.44f;
constexpr float kBounce = 0.95f;
constexpr float kInkWidth = 0.07f;
constexpr Vec2 kWallShadow{0.04f, -0.16f};
constexpr float kStripeWidth = 0.94f;
constexpr int kStripesToAnEnd = 4;
constexpr float kApronSize = 2;
/// As shares of a sail's length.
constexpr float kSailWidth = 0.22f;
constexpr float kCapSize = 0.44f;

constexpr Colour kLawn = rgb(0x22A866);
constexpr Colour kMownLawn = rgb(0x2CB671);
constexpr Colour kSoil = rgb(0xA9663A);

/// Well clear of both ends, so that a ball on its tee lies still.
constexpr Vec2 kWindSize{12, 4.6f};
constexpr float kWindStrength = 4;

/// A child of a map, drawn at `order`.
Object& tier(Object& map, Order order, Placing placing = {}) {
    // A child's order counts from its parent's, so the difference is stored: under a map at
    // kWallOrder, 4, a piece for kLawnOrder, 1, gets -3.
    placing.order = order - map.order;
    return map.child(placing);
}

/// The part of a polygon that lies ahead of `point`, seen along `way`.
Outline cutAt(const Outline& outline, Vec2 point, Vec2 way) {
    // Walks the edges once, keeping the corners ahead of the line and adding a point where an edge
    // crosses it. The result is a single outline, empty if nothing lies ahead, so the line should
    // cross the polygon at most twice.
    Outline kept;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 from = outline[i];
        const Vec2 to = outline[(i + 1) % outline.size()];
        const float fromAhead = dot(from - point, way);
        const float toAhead = dot(to - point, way);
        if (fromAhead >= 0) kept.push_back(from);
        // Negative only if the two ends lie strictly on opposite sides, so a corner exactly on the
        // line is not added twice. Distances of 1 and -3 put the crossing at 1 / (1 + 3), a
        // quarter of the way.
        if (fromAhead * toAhead < 0)
            kept.push_back(lerp(from, to, fromAhead / (fromAhead - toAhead)));
    }
    return kept;
}

void addLawn(Object& map, const Outline& wall) {
    Object& lawn = tier(map, kLawnOrder, {.name = "Lawn"});
    lawn.add<Shape>({.colour = kLawn, .points = wall});
    for (int stripe = -kStripesToAnEnd; stripe < kStripesToAnEnd; ++stripe) {
        // The half stripe centres the pattern: the lowest band starts at -7.5 * 0.94 = -7.05 and
        // the highest ends at 7.05, just past the back walls at 6.8 either way.
        const Vec2 foot{0, (2.0f * static_cast<float>(stripe) + 0.5f) * kStripeWidth};
        const Vec2 head = foot + Vec2{0, kStripeWidth};
        // The first cut keeps what is above the foot, the second what is below the head.
        lawn.add<Shape>(
            {.colour = kMownLawn, .points = cutAt(cutAt(wall, foot, {0, 1}), head, {0, -1})});
    }
    for (const Vec2 end : {kRedEnd, kBlueEnd}) {
        lawn.child({.at = end, .size = Vec2{kApronSize}})
            .add<Shape>({.colour = kGreen, .radius = kRound});
    }
}

/// Paints the wall on `painted`, with its ink and shadow beneath.
void addWall(Object& map, Object& painted, const Outline& line, Colour colour) {
    const auto stroke = [&](Object& on, float width, Colour ink) {
        on.add<Line>({.points = line, .width = width, .colour = ink, .closed = true});
    };
    stroke(tier(map, kShadowOrder, {.at = kWallShadow}), kWallThickness, kInk.withAlpha(0.18f));
    Object& wall = tier(map, kShadowOrder, {.name = "Wall", .layer = kWallLayer});
    // The collider is as thick as the ink, so a ball bounces off the wall's drawn edge.
    wall.add<Collider>({.form = Form::loop(line, kWallThickness), .bounce = kBounce});
    stroke(wall, kWallThickness, kInk);
    // Narrower by the ink on both sides: 0.44 - 2 * 0.07 leaves 0.30 of colour between two rims of
    // 0.07.
    stroke(painted, kWallThickness - 2 * kInkWidth, colour);
    stroke(painted.child({.at = {-0.04f, 0.05f}}), 0.06f, kWhite.withAlpha(0.45f));
}

void addToadstool(Object& map, const Toadstool& plan) {
    // The picture leaves a margin for its shadow.
    constexpr float kPictureSize = 2.4f;
    // The collider is smaller than the picture: a radius of 0.65 gives a picture 1.56 wide round a
    // circle 1.3 across.
    Object& toadstool = tier(map, kObstacleOrder,
                             {.name = "Toadstool",
                              .at = plan.at,
                              .size = Vec2{kPictureSize * plan.radius},
                              .layer = kWallLayer});
    toadstool.add<Sprite>({.picture = "minigolf/toadstool"});
    toadstool.add<Collider>({.form = Form::circle(plan.radius), .bounce = kBounce});
}

void addWindmill(Object& map, const Windmill& plan) {
    tier(map, kLawnOrder, {.name = "Sweep", .at = plan.at, .size = Vec2{2 * plan.reach}})
        .add<Shape>({.colour = kInk.withAlpha(0.1f), .radius = kRound});

    Object& rotor = tier(map, kObstacleOrder, {.name = "Windmill", .at = plan.at});
    rotor.add<Body>({.motion = Motion::Kinematic});
    // The map is still inactive, so the speed is in place before onEnable() reads it.
    rotor.add<RotateGolfObstacle>().rotationSpeed = plan.speed;
    const Vec2 size = Vec2{1, kSailWidth} * plan.reach;
    for (int i = 0; i < plan.sails; ++i) {
        // The pivot in the middle of the left edge makes each sail reach outwards from the hub.
        // Four sails stand at 0, 90, 180 and 270 degrees.
        Object& sail =
            rotor.child({.size = size,
                         .angle = 360.0f * static_cast<float>(i) / static_cast<float>(plan.sails),
                         .pivot = {0, 0.5f},
                         .layer = kWallLayer});
        sail.add<Sprite>({.picture = "minigolf/sail"});
        // The capsule needs the rectangle's centre, which lies half a sail away from the pivot.
        sail.add<Collider>({.form = Form::capsule(size, sail.rect().centre()), .bounce = kBounce});
    }

    // A child of the map and not of the rotor, so the cap stays still while the sails turn.
    Object& cap = tier(
        map, kObstacleOrder,
        {.name = "Cap", .at = plan.at, .size = Vec2{kCapSize * plan.reach}, .layer = kWallLayer});
    cap.add<Sprite>({.picture = "minigolf/cap"});
    cap.add<Collider>({.form = Form::circle(cap.size().x / 2), .bounce = kBounce});
}

void addProp(Object& parent, const Prop& prop) {
    parent.child({.at = prop.at, .size = Vec2{prop.size}}).add<Sprite>({.picture = prop.picture});
}

Object& addMap(Scene& scene, const Course& course) {
    // The name matters beyond logging: "NoWind" in it keeps the map calm.
    Object& map = scene.create({.name = course.name, .order = kWallOrder, .active = false});
    addLawn(map, course.wall);
    // The paint goes on the map object itself, whose first drawable takes the colour of the side
    // on turn. Flower beds are painted on a child instead, and so stay cream.
    addWall(map, map, course.wall, kRed);
    for (const Outline& bed : course.flowerBeds) {
        tier(map, kLawnOrder).add<Shape>({.colour = kSoil, .points = bed});
        addWall(map, map.child(), bed, kCream);
    }
    for (const Toadstool& toadstool : course.toadstools) addToadstool(map, toadstool);
    for (const Windmill& windmill : course.windmills) addWindmill(map, windmill);
    for (const Prop& prop : course.props) addProp(map, prop);
    return map;
}

/// The computer reads only the first leg of its shot, so the path is that leg: a straight line.
GolfPath& addPath(Scene& scene, const Course& course) {
    const auto along = [&](float share) { return lerp(kBlueEnd, course.mark, share); };
    // The computer looks its learnt lines up by this name, so renaming a path here would lose its
    // line.
    return scene.create({.name = course.pathName, .active = false})
        .add<GolfPath>(std::vector{along(0), along(1.0f / 3), along(2.0f / 3), along(1)});
}

void buildStreak(Object& streak) {
    streak.order = kWindOrder;
    streak.setSize({2.2f, 0.66f});
    streak.add<Sprite>({.picture = "minigolf/streak"});
}

} // namespace

std::vector<GolfMapInfo> addMaps(Scene& scene) {
    std::vector<GolfMapInfo> maps;
    // The order of the courses is kept, so the first of them is the map that opens each match.
    for (const Course& course : courses())
        maps.push_back({addMap(scene, course), addPath(scene, course)});
    return maps;
}

Object& addWind(Scene& scene) {
    Object& wind =
        scene.create({.name = "Wind", .size = kWindSize, .order = kWindOrder, .active = false});
    wind.add<Shape>({.colour = kWhite.withAlpha(0.14f)});
    wind.add<Collider>({.form = Form::box(kWindSize), .trigger = true});
    // Blows to the right, against the default, to agree with the streaks, which drift along their
    // own x axis.
    wind.add<WindZone>({.windStrength = kWindStrength, .windDirection = {1, 0}});
    // Streaks set out from beyond the left edge of the screen.
    const Rect source = wind.rect().grown(-0.4f);
    // Shares below 0 lie left of the rectangle, so streaks appear in a narrow upright band there.
    // At the default speed of 5 they drift 25 units in their 5 seconds, past the whole zone of 12.
    wind.add<WindEffectInstantiate>({.windEffectPrefab = buildStreak,
                                     .spawnPoints = {wind.child({.at = source.at({-0.12f, 0})}),
                                                     wind.child({.at = source.at({-0.08f, 1})})},
                                     .spawnIntervalMin = 0.15f,
                                     .spawnIntervalMax = 0.4f});
    // One step above the streaks, so that they come out from behind the cloud.
    addProp(wind.child({.order = 1}), {"minigolf/cloud", {-4.85f, 0}, 2});
    return wind;
}

void addGarden(Scene& scene) {
    for (const float angle : {0.0f, 180.0f}) {
        Object& end = scene.create({.name = "Garden", .order = kGardenOrder});
        for (const Prop& prop : {Prop{"minigolf/bush", {-2.7f, -9.5f}, 2.1f},
                                 Prop{"minigolf/flowers", {-1.1f, -9}, 1.1f},
                                 Prop{"minigolf/flowers", {2.6f, -7.9f}, 0.9f},
                                 Prop{"minigolf/bush", {2.3f, -9.6f}, 1.5f}}) {
            // Only the place is turned, and the picture stays upright: {-2.7, -9.5} becomes {2.7,
            // 9.5} at the other end.
            addProp(end, {prop.picture, rotated(prop.at, angle), prop.size});
        }
    }
}

} // namespace vantorel::Minigolf
