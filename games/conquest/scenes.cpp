/*
 * Builds the menu and the play scene in code. The menu leaves its choice in Gamestart, and
 * buildMatch reads it to decide who is seated before it lays out the sea, the hud and the touch
 * control. Maps, unit groups and drag lines are handed on as templates, functions that fill in an
 * object when it is spawned, so GameManager and the countries can make them later as often as they
 * need. Some of the order of children is a contract with that code: a line's arrow comes first and
 * a map's Bot comes last.
 */
#include "games/conquest/computer.h"
#include "games/conquest/controls.h"
#include "games/conquest/maps.h"
#include "games/conquest/match.h"
#include "games/conquest/menus.h"
#include "games/conquest/sea.h"
#include "games/conquest/sounds.h"

namespace vantorel::conquest {
namespace {

/// Half the screen's height, in units: a unit crosses a map in about eight seconds.
constexpr float kCameraSize = 6;
/// The land sits a little above the middle, clear of the bottom banner.
constexpr Vec2 kMapCentre{0, 0.3f};
constexpr Colour kSea = rgb(0x3D6E9E);
constexpr Colour kNeutralLand = rgb(0xB5E38C);
constexpr Colour kBorder = kInk;
constexpr float kBorderWidth = 0.05f;
constexpr Vec2 kLandShadow{0.06f, -0.1f};

constexpr float kArmyAddTime = 1;

constexpr Vec2 kMarkerAt{0, 0.14f};
constexpr Vec2 kMarkerSize{0.78f, 0.78f};
constexpr Vec2 kTroopsAt{0, -0.42f};
constexpr Vec2 kTroopsBox{1.3f, 0.42f};
constexpr float kTroopsSize = 0.38f;
constexpr float kTroopsOutline = 0.07f;
/// The glint inside each country's border.
constexpr float kGlintInset = 0.82f;

constexpr float kUnitSize = 0.3f;
constexpr float kUnitRadius = 0.12f;
/// A group's units, front row first, from the launch point along the way and across it. None lies
/// more than 0.45 across, so each passes within reach of its target's anchor.
constexpr std::array<Vec2, kGroupSize> kFormation{Vec2{0, 0}, Vec2{-0.1f, -0.3f}, Vec2{-0.1f, 0.3f},
                                                  Vec2{-0.36f, -0.15f}, Vec2{-0.36f, 0.15f}};

constexpr float kLineWidth = 0.13f;
constexpr Vec2 kArrowSize{0.5f, 0.5f};

/// Countries only answer point queries; units only meet units of the other side.
constexpr int kLandLayer = 1;
constexpr int kRedUnitLayer = 2;
// This must stay the highest layer number, because separateLayers loops up to it and would leave
// out a layer above it.
constexpr int kBlueUnitLayer = 3;

// Drawing orders run from back to front. Some objects take places between these: the waves lie at
// -5, a country's glint at 1 and a line's arrow head at 8.
constexpr int kShadowOrder = -2;
constexpr int kLandOrder = 0;
constexpr int kMarkerOrder = 2;
constexpr int kUnitOrder = 5;
constexpr int kLineOrder = 7;
/// A country's troops stay readable under the columns that march over it and the lines drawn
/// across it.
constexpr int kTroopsOrder = 9;

/// The hud, in pixels.
constexpr Vec2 kExitAt{-480, 0};
constexpr Vec2 kRedBadgeAt{420, -700};
constexpr Vec2 kBlueBadgeAt{-420, 790};

Gradient landOf(Colour colour) {
    return {{{0, colour.lighter(0.45f)}, {0.5f, colour}, {1, colour.darker(0.3f)}}};
}

void buildMenu(Scene& scene) {
    auto& holder = scene.create({.name = "Gamestart"}).add<Gamestart>();
    // Held as a Ref because a Gamestart destroys its own object in onStart when an earlier one is
    // still alive.
    const Ref<Gamestart> menu = holder;
    // The action has to exist before the kit can build the menu, but the slider it reads comes out
    // of that same call. The shared box joins the two: the action holds it empty, and the
    // assignment below fills it.
    const auto level = std::make_shared<Ref<Slider>>();
    // The computer's button: the level first, then the match.
    const Action playComputer = [menu, level] {
        if (!menu || !*level) return;
        // The choice must be stored before Pvp loads the play scene, since buildMatch reads AI and
        // GameManager copies mode when they start.
        menu->AIplay(**level);
        menu->Pvp();
    };
    *level =
        kit::menuWithLevels(
            kGame,
            {.howToPlay = "Drag from your land to send troops. Leave the other side no country.",
             .twoPlayers = holder.handler(&Gamestart::Pvp),
             .back = holder.handler(&Gamestart::Gotmenu)},
            playComputer)
            .slider;
}

Template unitOf(Side side, Vec2 at) {
    // Side and place are captured by value, because the template runs long after this call has
    // returned.
    return [side, at](Object& unit) {
        unit.name = "Unit";
        unit.setLocalPosition(at);
        unit.setSize(Vec2{kUnitSize});
        unit.order = kUnitOrder;
        // The layer decides whom a unit can meet: separateLayers lets red and blue units meet each
        // other but not their own side.
        unit.layer = side == Side::Red ? kRedUnitLayer : kBlueUnitLayer;
        unit.add<Sprite>({.picture = painted("conquest/soldier", colourOf(side))});
        unit.add<Collider>({.form = Form::circle(kUnitRadius), .trigger = true});
        unit.add<Army>({.red = side == Side::Red});
    };
}

/// A group of `count` units in the front places of the formation.
Template groupOf(Side side, int count) {
    return [side, count](Object& group) {
        group.name = "Group";
        // Places fill from the front, so a group of three has the leader at (0, 0) and the pair at
        // (-0.1, -0.3) and (-0.1, 0.3). A count above kGroupSize would make at() throw.
        for (int place = 0; place < count; ++place)
            group.spawn(unitOf(side, kFormation.at(static_cast<std::size_t>(place))));
    };
}

std::vector<Template> groupsOf(Side side) {
    std::vector<Template> groups;
    // The entry at index n holds a group of n + 1 units, so index 2 gives a group of three; there
    // is no entry for an empty group.
    for (int count = 1; count <= kGroupSize; ++count) groups.push_back(groupOf(side, count));
    return groups;
}

Template lineOf(Side side) {
    return [side](Object& line) {
        line.name = "Line";
        line.order = kLineOrder;
        // The line's points are world positions, which lets the controls set them straight from a
        // country's anchor and the finger. The colour grows from 0.55 alpha at the source to full
        // at the head.
        line.add<Line>({.width = kLineWidth,
                        .colour = colourOf(side).withAlpha(0.55f),
                        .endColour = colourOf(side),
                        .inWorld = true,
                        .dash = 0.22f,
                        .gap = 0.12f});
        // The arrow has to remain child 0, and its order is one above the line's so that the head
        // covers the dashes beneath it.
        line.child({.name = "Arrow", .size = kArrowSize, .order = kLineOrder + 1})
            .add<Sprite>({.picture = painted("conquest/arrow", colourOf(side))});
    };
}

Colour landColour(Holder holder) {
    if (holder == Holder::Red) return kRed;
    if (holder == Holder::Blue) return kBlue;
    return kNeutralLand;
}

// GameManager gets its redimage and blueimage from here too, so a side's marker is the same
// picture on a newly built map and in the match's own values.
std::string markerOf(Holder holder) {
    if (holder == Holder::Neutral) return "conquest/village";
    return painted("conquest/castle", holder == Holder::Red ? kRed : kBlue);
}

// Builds one country around its centre: the outline's points are local to it, and the same outline
// serves the land, its collider and its shadow, so the area that answers a touch is the area that
// is seen. The country component is added last because it takes the finished marker.
country& addCountry(Object& map, const Territory& land, int index) {
    Object& place = map.child({.name = fmt::format("Country {}", index + 1),
                               .at = land.centre,
                               .order = kLandOrder,
                               .layer = kLandLayer});
    place.add<Shape>({.colour = landColour(land.holder),
                      .outline = kBorderWidth,
                      .outlineColour = kBorder,
                      .points = land.outline});
    place.add<Collider>({.form = Form::polygon(land.outline), .trigger = true});
    Sprite& marker =
        place.child({.name = "Marker", .at = kMarkerAt, .size = kMarkerSize, .order = kMarkerOrder})
            .add<Sprite>({.picture = markerOf(land.holder)});
    place.child({.name = "Anchor"});
    place.child({.name = "Launch"});
    Object& troops =
        place.child({.name = "Troops", .at = kTroopsAt, .size = kTroopsBox, .order = kTroopsOrder});
    troops.add<Label>({.size = kTroopsSize, .colour = kCream, .outline = kTroopsOutline});
    // Between two people one of them reads every count from the other end.
    kit::underline(troops, {0, -0.02f}, kTroopsSize, kCream, kTroopsOutline / 2);
    std::vector<Vec2> glint = land.outline;
    // Scaling a copy about the country's own centre draws the glint inside the border: a point at
    // (1, 0.5) moves to (0.82, 0.41). The collider and the shadow keep the full outline.
    for (Vec2& point : glint) point *= kGlintInset;
    place.child({.name = "Glint", .order = kLandOrder + 1})
        .add<Line>(
            {.points = glint, .width = 0.035f, .colour = kWhite.withAlpha(0.3f), .closed = true});
    place.child({.name = "Shadow", .at = kLandShadow, .order = kShadowOrder})
        .add<Shape>({.colour = kInk.withAlpha(0.3f), .points = land.outline});
    // With playOnEnable off, the stars do not burst when the map appears; they wait until
    // something plays them.
    place.add<Particles>({.picture = "shell/star",
                          .burst = 8,
                          .seconds = 0.6f,
                          .speed = 1.8f,
                          .size = 0.18f,
                          .spin = 200,
                          .drag = 2.5f,
                          .playOnEnable = false});
    // Neutral land leaves both blue and red false, so GameManager's end check counts it for
    // neither side.
    return place.add<country>({.blue = land.holder == Holder::Blue,
                               .red = land.holder == Holder::Red,
                               .countryball = marker,
                               .army = static_cast<float>(land.troops),
                               .maxArmyHold = land.hold,
                               .armyaddtime = kArmyAddTime,
                               .redcountryBall = groupOf(Side::Red, kGroupSize),
                               .BlueCountryBall = groupOf(Side::Blue, kGroupSize),
                               .redalltypeofarmy = groupsOf(Side::Red),
                               .bluealltypeofarmy = groupsOf(Side::Blue)});
}

/// A map: its countries, then the computer's attacker, which waits until a match against the
/// computer wakes it.
Template mapOf(const MapLayout& layout) {
    // The layout is captured by reference and read at each spawn, which may be rounds later, so it
    // must outlive the template.
    return [&layout](Object& map) {
        map.setPosition(kMapCentre);
        std::vector<Ref<country>> countries;
        for (std::size_t index = 0; index < layout.territories.size(); ++index)
            countries.emplace_back(
                addCountry(map, layout.territories[index], static_cast<int>(index)));
        // The Bot needs the finished list of countries, and it must be the last child, because
        // GameManager skips that one when it collects the map's countries.
        Bot& bot = map.child({.name = "Bot"}).add<Bot>({.allcountry = countries});
        bot.setEnabled(false);
        // The link back can only be set now, since the countries were made before the Bot.
        for (const Ref<country>& land : countries) land->bot = bot;
    };
}

Holder holderOf(Side side) { return side == Side::Red ? Holder::Red : Holder::Blue; }

/// Says which round begins. Each person reads it beside their own castle; one alone reads it once,
/// between the two castles.
Object& addRoundBanner(Object& hud) {
    const bool bothSeated = kit::personAt(Side::Red) && kit::personAt(Side::Blue);
    Object& banner = kit::card(hud, {.name = "Round", .size = {760, bothSeated ? 400.0f : 250.0f}});
    if (!bothSeated) {
        const float reading = kit::readingAngle(Side::Red);
        Object& row = banner.child({.angle = reading});
        // Left empty here: GameManager writes the round's number into each label it finds below
        // the banner, whether there is one or two.
        kit::text(row, "", {.size = 84, .width = 400});
        for (const Side side : {Side::Red, Side::Blue}) {
            row.child({.at = {270 * endOf(side), 0}, .size = {130, 130}})
                .add<Sprite>({.picture = markerOf(holderOf(side))});
        }
        return banner;
    }
    for (const Side side : {Side::Red, Side::Blue}) {
        Object& row = banner.child({.at = {0, 90 * endOf(side)}, .angle = facing(side)});
        // The castle, 130 wide around -250, reaches from -315 to -185, so the text is moved 60 the
        // other way to balance the row.
        kit::text(row, "", {.at = {60, 0}, .size = 84});
        row.child({.at = {-250, 0}, .size = {130, 130}})
            .add<Sprite>({.picture = markerOf(holderOf(side))});
    }
    return banner;
}

void addSea(Scene& scene) {
    // The camera shows 12 units of height, twice kCameraSize, so 12.5 leaves a quarter of a unit
    // to spare at each end.
    Object& waves = scene.create({.name = "Waves", .size = {7, 12.5f}, .order = -5});
    waves.add<Sprite>({.picture = "conquest/waves", .tile = {1.4f, 1.4f}});
    // The offset grows by 0.06 tiles a second, so a whole tile takes about 17 seconds to pass.
    waves.add<ObjectMaterialOffset>({.speed = -0.06f});
}

// Goes through each pair of the four layers once, ten in all, counting a layer with itself, and
// lets only red and blue units meet. The test relies on red's number being below blue's, as other
// never falls below layer; with the two swapped, the pair would never match.
void separateLayers() {
    for (int layer = 0; layer <= kBlueUnitLayer; ++layer) {
        for (int other = layer; other <= kBlueUnitLayer; ++other) {
            const bool enemies = layer == kRedUnitLayer && other == kBlueUnitLayer;
            physics().setLayersMeet(layer, other, enemies);
        }
    }
}

void buildMatch(Scene& scene) {
    const Ref<Gamestart>& choice = Gamestart::instance;
    // Blue is left to the computer only when a Gamestart exists and says so; without one, both
    // sides are seated. This comes before the hud, because addRoundBanner asks who is seated.
    kit::seat({.blue = !(choice && choice->AI)});
    separateLayers();
    kit::backdrop(kSea, kCameraSize);
    addSea(scene);
    Object& hud = addCanvas();
    kit::exitButton(hud, kExitAt, [] {
        Timer_Counter::ExitButton();
        GameManager::DestroyTheGameStart();
    });
    Slider& progress = kit::slider(hud, {.name = "Progress", .at = {0, -700}, .width = 600});
    kit::countdown();
    scene.create({.name = "Touches"}).add<PlayerControl>();

    std::vector<Template> templates;
    // A template's place in this list is the index that GameManager shuffles and draws by. No map
    // is built yet.
    for (const MapLayout& layout : maps()) templates.push_back(mapOf(layout));
    Object& holder = scene.create({.name = "Match"});
    // The arguments are evaluated before the call, so the badges, banner, panels and AudioSource
    // all exist by the time GameManager is added.
    holder.add<GameManager>({.bluescoretext = kit::scoreBadge(hud, Side::Blue, kBlueBadgeAt),
                             .redscoreText = kit::scoreBadge(hud, Side::Red, kRedBadgeAt),
                             .roundstarter = addRoundBanner(hud),
                             .blueline = lineOf(Side::Blue),
                             .Redline = lineOf(Side::Red),
                             .blueimage = markerOf(Holder::Blue),
                             .redimage = markerOf(Holder::Red),
                             .Redcollor = landOf(kRed),
                             .BlueCollor = landOf(kBlue),
                             .suscfullyget = &kCaptureSound,
                             .hitwithball = &kClashSound,
                             .country = std::move(templates),
                             .bluewin = kit::winPanel(Side::Blue, false).panel,
                             .redwin = kit::winPanel(Side::Red, false).panel,
                             .progressSliderObj = progress.object(),
                             .sliderProgress = progress,
                             .audioSource = holder.add<AudioSource>(),
                             .Winsclip = &sounds::kWin});
}

} // namespace

void defineScenes(Scene& scene) {
    scene.define(kGame.firstScene, buildMenu);
    // The name must be the one Gamestart::Pvp loads, which is why both use kPlayScene.
    scene.define(kPlayScene, buildMatch);
}

} // namespace vantorel::conquest
