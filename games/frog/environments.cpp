#include "games/frog/environments.h"

#include "games/frog/tongue.h"

namespace vantorel::frog {
namespace {

constexpr float kPopInSeconds = 0.3f;

constexpr float kGroundSize = 7.9f;
constexpr float kMiddleSize = 4.5f;
constexpr float kEmblemSize = 2.3f;
constexpr float kSprinkleSize = 0.6f;
constexpr float kSprinkleReach = 1.55f;
constexpr int kSprinkles = 6;
constexpr Vec2 kFlySize{0.95f, 0.95f};
constexpr Vec2 kSharpSize{1.05f, 1.05f};
/// Every hazard sits in a red ring, which tells it from a fly and from the season's decoration
/// on any ground.
constexpr Vec2 kWarningSize{1.3f, 1.3f};
constexpr float kWarningLine = 0.06f;
constexpr float kLine = 0.06f;

struct Season {
    Colour ground;
    Colour middle;
    std::string emblem;
    std::string sharp;
    /// What rides at each of the evenly spaced places round the ring, counter-clockwise from the
    /// right-hand side: 'F' a fly, 'S' a hazard, '.' nothing. The flies ride in one swarm, led
    /// round by its hazards with a clear gap between, and the rest of the ring is bare: a frog that
    /// shoots as the swarm passes, or soon after, meets flies, and only one that shoots before the
    /// swarm arrives meets a hazard. The swarm comes first to red in the first and third seasons
    /// and to blue in the others, and no hazard lies straight before a frog when a season pops in,
    /// for a tongue may still be out.
    std::string_view ring;
};

const std::array<Season, kEnvironments>& seasons() {
    static const std::array<Season, kEnvironments> table{{
        {rgb(0x7FD67A), rgb(0xA8E69B), "frog/daisy", "frog/thorn", "............FFFFFF..SS.."},
        {rgb(0xF2CF7E), rgb(0xF8E2A8), "frog/sun", "frog/cactus", "FFFFFF..SS............FF"},
        {rgb(0xE59A55), rgb(0xF0B97A), "frog/leaf", "frog/burr", "........FFFFFFFFFF..S..."},
        {rgb(0xDCEEF8), rgb(0xF4FBFF), "frog/snowflake", "frog/icicle", "FFFFFF..S...........FFFF"},
    }};
    return table;
}

void addFly(Object& environment, Vec2 at, float angle) {
    Object& fly = environment.child(
        {.name = "Fly", .tag = kFlyTag, .at = at, .size = kFlySize, .angle = angle});
    fly.order = 4;
    fly.add<Sprite>({.picture = "frog/fly"});
    Object& up = fly.child({.size = kFlySize, .order = 1});
    up.add<Sprite>({.picture = "frog/wings_up"});
    Object& down = fly.child({.size = kFlySize, .order = 1});
    down.add<Sprite>({.picture = "frog/wings_down"});
    fly.add<Collider>({.form = Form::circle(kFlyRadius), .trigger = true});
    fly.add<Frog_Fly>({.firstObject = up, .secondObject = down});
}

void addSharp(Object& environment, const std::string& picture, Vec2 at, float angle) {
    Object& sharp = environment.child(
        {.name = "Sharp", .tag = kSharpTag, .at = at, .size = kSharpSize, .angle = angle});
    sharp.order = 3;
    sharp.add<Sprite>({.picture = picture});
    sharp.child({.name = "Warning", .size = kWarningSize, .order = -1})
        .add<Shape>({.colour = kRed.withAlpha(0.3f),
                     .radius = kRound,
                     .outline = kWarningLine,
                     .outlineColour = kRed});
    sharp.add<Collider>({.form = Form::circle(kSharpRadius), .trigger = true});
}

void buildSeason(Object& environment, const Season& season) {
    environment.name = "Environment";
    // Its orders count from the stone's, which it rides on.
    environment.child({.size = Vec2{kGroundSize}, .order = 1})
        .add<Shape>({.colour = season.ground, .radius = kRound, .outline = kLine});
    environment.child({.size = Vec2{kMiddleSize}, .order = 1})
        .add<Shape>({.colour = season.middle, .radius = kRound, .outline = kLine});
    environment.child({.size = Vec2{kEmblemSize}, .order = 2})
        .add<Sprite>({.picture = season.emblem});
    for (int i = 0; i < kSprinkles; ++i) {
        const float angle = 360.0f * (static_cast<float>(i) + 0.5f) / kSprinkles;
        environment
            .child({.at = direction(angle) * kSprinkleReach,
                    .size = Vec2{kSprinkleSize},
                    .angle = angle,
                    .order = 2})
            .add<Sprite>({.picture = season.emblem, .colour = kWhite.withAlpha(0.85f)});
    }
    const auto places = static_cast<float>(season.ring.size());
    for (std::size_t place = 0; place < season.ring.size(); ++place) {
        const float angle = 360.0f * static_cast<float>(place) / places;
        const Vec2 way = direction(angle);
        if (season.ring[place] == 'S') {
            addSharp(environment, season.sharp, way * (kNearestRide + kFarthestRide) / 2.0f, angle);
        } else if (season.ring[place] == 'F') {
            addFly(environment, way * (place % 2 == 1 ? kFarthestRide : kNearestRide), angle);
        }
    }
    environment.add<Frog_Stone>();
}

} // namespace

Template environment(int index) {
    const Season& season = seasons().at(static_cast<std::size_t>(index));
    return [&season](Object& environment) { buildSeason(environment, season); };
}

void Frog_Stone::onEnable() {
    if (const Ref<Frog_Gamemanager>& match = Frog_Gamemanager::Instance) match->activeTouch = false;
    t = 0;
    popping = true;
    object().setScale(0);
}

void Frog_Stone::onFrame() {
    if (!popping) return;
    t += clock().delta();
    object().setScale(std::clamp(t / kPopInSeconds, 0.0f, 1.0f));
    if (t < kPopInSeconds) return;
    popping = false;
    object().setScale(1);
    // A match that ended while this popped in stays closed to taps.
    if (const Ref<Frog_Gamemanager>& match = Frog_Gamemanager::Instance)
        match->activeTouch = match->activeGame;
}

Routine Frog_Fly::flap() {
    while (true) {
        firstObject->setActive(true);
        secondObject->setActive(false);
        co_await seconds(switchDelay);
        firstObject->setActive(false);
        secondObject->setActive(true);
        co_await seconds(switchDelay);
    }
}

} // namespace vantorel::frog
