#include "games/pool/table.h"

#include "games/pool/pocket.h"
#include "games/pool/sounds.h"

namespace vantorel::pool {
namespace {

constexpr float kCushionWidth = 0.17f;
/// From a cushion's nose to the outside of the table.
constexpr float kRimWidth = 0.58f;
constexpr float kLineWidth = 0.04f;
/// How far from a pocket's place on the cloth the cushions end.
constexpr float kCornerMouth = 0.53f;
constexpr float kSideMouth = 0.38f;
/// How much a side pocket narrows for each unit of depth. The jaws of a corner run at 45 degrees.
constexpr float kSideTaper = 0.35f;
/// How far behind the cushions' noses the holes lie.
constexpr float kCornerSetback = 0.07f;
constexpr float kSideSetback = 0.18f;
/// A ball drops once its centre is over the hole.
constexpr float kHoleRadius = 0.33f;
constexpr float kPocketPictureSize = 0.88f;
/// As a squared speed.
constexpr float kSoftestThud = 0.2f;

constexpr Colour kCushionColour = rgb(0x1E9459);
constexpr Colour kWoodColour = rgb(0xA9663A);
constexpr Colour kChalk = kWhite.withAlpha(0.3f);

/// The nose of a cushion, running counter-clockwise round the cloth, and the slant of its two jaws.
struct Cushion {
    Vec2 from{};
    Vec2 to{};
    float fromTaper = 1;
    float toTaper = 1;

    Vec2 along() const { return normalized(to - from); }
    Vec2 outwards() const { return -perpendicular(along()); }
    std::vector<Vec2> outline(float depth) const {
        return {to, from, from + (outwards() - along() * fromTaper) * depth,
                to + (outwards() + along() * toTaper) * depth};
    }
};

/// Half of the table's cushions and pockets; the rest are the same turned half round.
constexpr Vec2 kCorner = kCloth.max;
constexpr std::array<Cushion, 3> kCushions{{
    {{kCorner.x, kCornerMouth - kCorner.y}, {kCorner.x, -kSideMouth}, 1, kSideTaper},
    {{kCorner.x, kSideMouth}, {kCorner.x, kCorner.y - kCornerMouth}, kSideTaper, 1},
    {{kCorner.x - kCornerMouth, kCorner.y}, {kCornerMouth - kCorner.x, kCorner.y}},
}};
constexpr std::array<Vec2, 3> kPockets{{
    {kCorner.x + kCornerSetback, -kCorner.y - kCornerSetback},
    {kCorner.x + kSideSetback, 0},
    {kCorner.x + kCornerSetback, kCorner.y + kCornerSetback},
}};

void addCloth(Scene& scene) {
    Object& frame = scene.create(
        {.name = "Table", .size = kCloth.grown(kRimWidth).size(), .order = kClothOrder});
    frame.add<Shape>(
        {.colour = kWoodColour, .radius = 0.5f, .outline = 0.05f, .shadow = {0, -0.1f}});
    frame.child({.size = kCloth.grown(kRimWidth - 0.09f).size()})
        .add<Shape>({.colour = kClear,
                     .radius = 0.41f,
                     .outline = kLineWidth,
                     .outlineColour = kWoodColour.lighter(0.28f)});
    frame.child({.size = kCloth.grown(kCushionWidth + kLineWidth / 2).size()})
        .add<Shape>({.colour = kClothColour, .outline = kLineWidth});
    frame.child({.size = kCloth.grown(-0.35f).size()})
        .add<Shape>({.colour = kWhite.withAlpha(0.05f), .radius = 0.9f});

    const float baulk = kCloth.at({0, 0.25f}).y;
    frame.child({.at = {0, baulk}, .size = {kCloth.size().x, 0.03f}})
        .add<Shape>({.colour = kChalk});
    frame.child().add<Line>(
        {.points = arc({0, baulk}, 0.8f, 181, 359), .width = 0.03f, .colour = kChalk});
    for (const Vec2 spot : {kCueSpot, kRackSpot}) {
        frame.child({.at = spot, .size = Vec2{0.1f}})
            .add<Shape>({.colour = kChalk, .radius = kRound});
    }
}

void addCushion(Object& half, const Cushion& cushion) {
    Object& rubber = half.child({.name = "Cushion", .layer = kCushionLayer});
    rubber.add<Shape>({.colour = kCushionColour,
                       .outline = kLineWidth,
                       .points = cushion.outline(kCushionWidth)});
    rubber.add<Collider>({.form = Form::polygon(cushion.outline(kRimWidth))});
    rubber.add<AudioSource>({.clip = &kCushionSound});
    rubber.add<Pool_Wall>();

    // The diamonds that players sight along.
    for (const float share : {0.2f, 0.5f, 0.8f}) {
        const Vec2 onRail = lerp(cushion.from, cushion.to, share) + cushion.outwards() * 0.33f;
        half.child({.at = onRail, .size = Vec2{0.1f}, .angle = 45})
            .add<Shape>({.colour = kCream, .radius = 0.02f});
    }
}

Object& addPocket(Object& half, Vec2 centre) {
    // The picture's brass lip faces along +x, away from the cloth.
    Object& pocket = half.child({.name = "Pocket",
                                 .at = centre,
                                 .size = Vec2{kPocketPictureSize},
                                 .angle = angleOf(glm::sign(centre))});
    pocket.add<Sprite>({.picture = "pool/pocket"});
    pocket.add<Collider>({.form = Form::circle(kHoleRadius - kBallRadius), .trigger = true});
    pocket.add<AudioSource>({.clip = &kPocketSound});
    pocket.add<Pool_Pocket>();
    return pocket;
}

} // namespace

void Pool_Wall::onContactEnter(const Contact& contact) {
    if (contact.other.object().tag != kBallTag) return;
    hitVelocity = dot(contact.relativeVelocity, contact.relativeVelocity);
    if (hitVelocity > kSoftestThud) object().get<AudioSource>().play();
}

std::vector<Ref<Object>> addTable(Scene& scene) {
    addCloth(scene);
    std::vector<Ref<Object>> pockets;
    for (const float angle : {0.0f, 180.0f}) {
        Object& half = scene.create({.name = "Rails", .angle = angle, .order = kRailOrder});
        for (const Cushion& cushion : kCushions) addCushion(half, cushion);
        for (const Vec2 centre : kPockets) pockets.emplace_back(addPocket(half, centre));
    }
    constexpr float kBackThickness = 1;
    const Rect backs = kCloth.grown(kRimWidth + kBackThickness / 2);
    scene.create({.name = "PocketBacks", .layer = kCushionLayer})
        .add<Collider>({.form = Form::loop(roundedRect(backs, 0), kBackThickness)});
    return pockets;
}

} // namespace vantorel::pool
