/*
 * Builds the lobby and the two kinds of match, and registers each builder under its scene name.
 * Both matches come from one builder, and a flag for two persons decides the touch areas, the
 * strips and the labels. That builder lays the field, then adds the manager and the controller,
 * then the lanes and strips that refer to them, and last the result screen. Where two parts need
 * each other, the first is made with a gap that is filled once the second exists, so the order of
 * the steps matters. The lobby joins its menus and account panel in the same way.
 */
#include "games/sheepfight/game.h"
#include "games/sheepfight/lobby.h"
#include "games/sheepfight/screen.h"
#include "games/sheepfight/sounds.h"

namespace vantorel::sheepfight {
namespace {

// The field, in units of 100 pixels. World y 0 is the middle of the field.
constexpr float kCameraSize = 9.6f;
constexpr float kLaneWidth = 1.8f;
constexpr float kFieldHalfHeight = 6.5f;
/// Where each side's sheep wait, and the area round it that a sheep must clear before the next
/// may be put down: as tall as the biggest sheep, so that a sheep still touching a waiting one is
/// always counted inside.
constexpr float kSpawnY = 5.6f;
// Centred on 5.6, it reaches from 4.85 to 6.35, which keeps it inside the field's edge at 6.5.
constexpr Vec2 kSpawnArea{1.6f, 1.5f};
/// Beyond the spawn area by more than the longest sheep, so a sheep leaves the field only once it
/// is clear of its lane's start.
constexpr float kFinishY = 8.75f;
// The band runs from 8.75 - 0.85 = 7.9 to 9.6, the camera's edge. From the spawn area's end at
// 6.35 that leaves 1.55, while the longest sheep box is 1.66 * 0.8 = 1.328. Changing a sheep's
// size, the spawn area or this height means checking that gap again.
constexpr float kFinishHeight = 1.7f;
constexpr int kLaneLayer = 1;
constexpr int kBackgroundLayer = 2;
constexpr int kSheepOrder = 3;
// Sheep take orders 3 to 5, one for each kind, so 6 keeps the dust above the heaviest of them.
constexpr int kEffectOrder = 6;

constexpr Colour kGrass = rgb(0x4CC47C);
constexpr Colour kLaneGrass = rgb(0x7EDC97);
constexpr Colour kWhiteFleece = rgb(0xFFFFFF);
constexpr Colour kBlackFleece = rgb(0x565C82);
constexpr Colour kWhiteSide = rgb(0xFFF6E5);
constexpr Colour kBlackSide = rgb(0x2E3257);

/// One kind of sheep: its picture, how big its box is drawn from, and how it weighs, scores and
/// walks.
struct Kind {
    const char* picture;
    // The full size, before the shares below are taken. The ram's 1.5 by 1.66 becomes 1.2 by
    // 1.328, both for its box and for its picture.
    Vec2 size;
    int weight;
    int point;
    // Positive for both sides; which way the sheep goes is given apart from it, as a direction of
    // 1 or -1.
    float vel;
};

// The row number is the kind used everywhere else: it picks the picture, the template slot and the
// drawing order. Each step doubles the weight but costs speed, so two lambs weigh as much as one
// sheep, and two sheep as much as one ram.
constexpr std::array<Kind, kKinds> kKindsOfSheep{{
    {"sheepfight/lamb", {1.0f, 1.1f}, 10, 3, 1.5f},
    {"sheepfight/sheep", {1.25f, 1.38f}, 20, 5, 1.15f},
    {"sheepfight/ram", {1.5f, 1.66f}, 40, 8, 0.85f},
}};
/// The box that meets others.
constexpr Vec2 kBoxShare{0.8f, 0.8f};
/// A sheep sees the next once the two boxes have closed up, a little into each other, so the
/// picture is drawn no larger than its box: sheep in a row then stand nose to tail instead of in
/// a heap.
constexpr float kPictureShare = 0.8f;

// The side strips, in pixels.
constexpr float kStripY = 735;
constexpr Vec2 kStripSize{1040, 150};
constexpr float kEdgeX = 474;

// Centres the lanes on x 0: lane 0 gives (0 - 2) * 1.8 = -3.6, lane 2 gives 0 and lane 4 gives
// 3.6.
float laneX(int lane) { return (static_cast<float>(lane) - (kLanes - 1) / 2.0f) * kLaneWidth; }

std::string kindPicture(int kind, bool white) {
    return painted(kKindsOfSheep.at(static_cast<std::size_t>(kind)).picture,
                   white ? kWhiteFleece : kBlackFleece);
}

/// Grows out of the meeting and fades.
class Puff : public Component {
public:
    // The growth is over after 0.2 seconds and the fade after 0.5, so the cloud spends its last
    // 0.3 seconds at full size.
    void onStart() override {
        object().setScale(0.5f);
        scaleTo(object(), 1.1f, 0.2).ease(ease::outBack);
        fadeTo(object(), 0, 0.5).ease(ease::inQuad);
    }
};

/// Lights up the lane where it was pressed, and fades.
class Flash : public Component {
public:
    void onStart() override { fadeTo(object(), 0, 0.15); }
};

// The dust sits on a child with its own size, so the puff can scale and fade the whole effect from
// the root.
void buildPushEffect(Object& effect) {
    effect.order = kEffectOrder;
    effect.child({.size = {1.1f, 0.8f}}).add<Sprite>({.picture = "sheepfight/dust"});
    effect.add<Particles>({.picture = "shell/star",
                           .colours = {kSun, kWhite},
                           .burst = 8,
                           .seconds = 0.3f,
                           .variety = 0.3f,
                           .speed = 3,
                           .size = 0.22f,
                           .spin = 300});
    effect.add<Puff>();
}

/// Covers the lane area that was pressed.
void buildLaneEffect(Object& effect) {
    // The effect is expected to be a child of the pressed lane area and takes its size from that
    // collider, less a small margin: 1.8 by 6.5 becomes 1.7 by 6.4. Without a parent or a collider
    // it falls back to half a lane.
    const Object* area = effect.parent();
    const Collider* box = area ? area->find<Collider>() : nullptr;
    effect.setSize((box ? box->bounds().size() : Vec2{kLaneWidth, kFieldHalfHeight}) -
                   Vec2{0.1f, 0.1f});
    effect.order = 1;
    effect.add<Shape>({.colour = kWhite.withAlpha(0.35f), .radius = 0.4f});
    effect.add<AudioSource>({.clip = &kLanePress, .playOnEnable = true});
    effect.add<Flash>();
}

/// A gentle rock while it walks, and a lean into the other sheep while it pushes.
void animate(Animator& animator, Object& look) {
    // The poses hold a handle and not a reference, so one that runs after the sheep is gone finds
    // it empty and returns.
    const Ref<Object> body = look;
    // Read once, before any pose has turned the picture: 0 for white, 180 for black. The poses add
    // their sway to it, so a black sheep keeps facing down the field.
    const float facing = look.localAngle();
    animator.state(
        {.name = "walk", .seconds = 0.6, .loops = true, .pose = [body, facing](float share) {
             if (!body) return;
             body->setLocalAngle(facing + 5 * std::sin(share * 2 * kPi));
             // The height goes through two waves for each sway of the angle, a small bounce for
             // each side it leans to. It stays between 0.97 and 1.03.
             body->setScale(Vec2{1, 1 + 0.03f * std::sin(share * 4 * kPi)});
         }});
    animator.state(
        {.name = "push", .seconds = 0.4, .loops = true, .pose = [body, facing](float share) {
             if (!body) return;
             body->setLocalAngle(facing + 2 * std::sin(share * 2 * kPi));
             // Squashed against the other sheep: a little wider, and between 0.89 and 0.97 of its
             // height. The sine ends where it began, so the loop does not jump.
             body->setScale(Vec2{1.04f, 0.93f + 0.04f * std::sin(share * 2 * kPi)});
         }});
    animator.rule({.to = "push", .trigger = "push"});
}

Template sheepOfKind(int kind, bool white) {
    // The kind and side are captured by value, because the template is stored in the controller
    // and runs long after this call has returned.
    return [kind, white](Object& sheep) {
        const Kind& looks = kKindsOfSheep.at(static_cast<std::size_t>(kind));
        sheep.name = white ? "White sheep" : "Black sheep";
        sheep.tag = kSheepTag;
        sheep.layer = kSheepLayer;
        sheep.order = kSheepOrder + kind;
        // The picture is on a child so that the animation can rock and squash it while the body
        // and collider on the root keep their angle and size. Animating the root would change
        // which sheep touch.
        Object& look = sheep.child(
            {.name = "Look", .size = looks.size * kPictureShare, .angle = white ? 0.0f : 180.0f});
        look.add<Sprite>({.picture = kindPicture(kind, white)});
        sheep.add<Body>({.motion = Motion::Kinematic, .fixedRotation = true});
        sheep.add<Collider>({.form = Form::box(looks.size * kBoxShare)});
        Animator& animator = sheep.add<Animator>();
        animate(animator, look);
        sheep.add<Sheep_SheepFight>({.weight = looks.weight,
                                     .point = looks.point,
                                     .vel = looks.vel,
                                     .direction = white ? 1 : -1,
                                     .isWhite = white,
                                     .pushEffect = buildPushEffect,
                                     .look = look.get<Sprite>(),
                                     .animator = animator});
    };
}

// The source keeps the address of the sound, so only a sound that outlives the scene may be passed
// in.
void addSoundHolder(Scene& scene, Tag tag, const Sound& sound) {
    scene.create({.name = tag.name(), .tag = tag}).add<AudioSource>({.clip = &sound});
}

/// The grass, the five lanes with their pens at both ends, and the lines between them.
void addField(Scene& scene) {
    Object& background = scene.create(
        {.name = "Background", .size = {1, 1}, .order = -6, .layer = kBackgroundLayer});
    // The shape and the collider both keep to the object's one unit, so any scale given to the
    // object fits them alike.
    background.add<Shape>({.colour = kGrass});
    background.add<Collider>({.form = Form::box({1, 1}), .trigger = true});
    background.add<BackgroundScaling_SheepFight>({.background = background});

    const float fieldWidth = kLanes * kLaneWidth;
    Object& field = scene.create(
        {.name = "Field", .size = {fieldWidth + 0.3f, 2 * kFieldHalfHeight + 0.3f}, .order = -5});
    field.add<Shape>(
        {.colour = kGrass.darker(0.12f), .radius = 0.5f, .outline = 0.08f, .shadow = {0, -0.12f}});
    for (int lane = 0; lane < kLanes; ++lane) {
        // Each strip is drawn 0.16 narrower than its lane, which leaves a visible gap between
        // neighbours. The touch areas made in addLanes keep the full 1.8, so a press in the gap
        // still lands in a lane.
        Object& strip = field.child(
            {.at = {laneX(lane), 0}, .size = {kLaneWidth - 0.16f, 2 * kFieldHalfHeight}});
        strip.add<Shape>({.colour = kLaneGrass, .radius = 0.4f});
        strip.child({.at = {-0.55f, kFieldHalfHeight - 0.6f}, .size = {0.1f, 0.6f}})
            .add<Shape>({.colour = kWhite.withAlpha(0.45f), .radius = kRound});
        strip.add<Sprite>(
            {.picture = "shell/dot", .colour = kWhite.withAlpha(0.22f), .tile = {0.45f, 0.45f}});
        // The lower end, at negative y, is white's and the upper is black's, the same signs as in
        // addLanes. The pens have to follow kSpawnY and kSpawnArea to show where sheep really
        // wait.
        for (const float end : {-1.0f, 1.0f}) {
            strip.child({.at = {0, end * kSpawnY}, .size = kSpawnArea + Vec2{0, 0.1f}})
                .add<Shape>({.colour = (end < 0 ? kWhiteSide : kBlackSide).withAlpha(0.3f),
                             .radius = 0.35f});
        }
    }
    field.child({.size = {fieldWidth, 0.06f}})
        .add<Line>({.points = {{-fieldWidth / 2, 0}, {fieldWidth / 2, 0}},
                    .width = 0.08f,
                    .colour = kWhite.withAlpha(0.7f),
                    .dash = 0.3f,
                    .gap = 0.2f});
}

struct Lanes {
    // White's areas are at 0 to 4 and black's at 5 to 9, while the starts below are held by lane
    // number alone.
    std::array<Ref<Object>, kLaneAreas> areas;
    std::array<Ref<Object>, kLanes> whiteStarts;
    std::array<Ref<Object>, kLanes> blackStarts;
};

/// The places where sheep are put down and leave, and the areas that take the presses.
Lanes addLanes(Scene& scene, GameController_SheepFight& controller, bool twoPersons) {
    Lanes lanes;
    for (const bool black : {false, true}) {
        const float end = black ? 1.0f : -1.0f;
        for (int lane = 0; lane < kLanes; ++lane) {
            // Against the computer white may press anywhere along a lane.
            const bool wholeLane = !black && !twoPersons;
            // With two persons each area is 6.5 tall and centred at -3.25 or 3.25, so they meet at
            // the middle line. White's whole lane is 13 tall and centred at 0.
            const float height = wholeLane ? 2 * kFieldHalfHeight : kFieldHalfHeight;
            const Vec2 at{laneX(lane), wholeLane ? 0 : end * kFieldHalfHeight / 2};
            // Made inactive, so a lane takes no press until it is switched on. The list of areas
            // goes to the start countdown in buildMatch.
            Object& area =
                scene.create({.name = fmt::format("Lane {}", lane + (black ? kLanes : 0)),
                              .at = at,
                              .layer = kLaneLayer,
                              .active = false});
            // White's whole lane covers black's area in the upper half, so the two are given
            // different priorities there. The half lanes of two persons do not overlap and share
            // priority 0.
            area.add<Collider>({.form = Form::box({kLaneWidth, height}),
                                .trigger = true,
                                .touchable = true,
                                .touchPriority = wholeLane ? 1 : 0});
            area.add<Lane_SheepFight>({.gameController = controller,
                                       .laneEffect = buildLaneEffect,
                                       .index = lane + (black ? kLanes : 0),
                                       .isblack = black});
            // Must be the same number as the lane's own index above: black's lane 2 is 7 in both.
            lanes.areas.at(static_cast<std::size_t>(lane + (black ? kLanes : 0))) = area;

            Object& start = scene.create({.name = black ? "Black start" : "White start",
                                          .at = {laneX(lane), end * kSpawnY}});
            (black ? lanes.blackStarts : lanes.whiteStarts).at(static_cast<std::size_t>(lane)) =
                start;
            // The gate lies on the start point but is an object of its own, with the tag and
            // trigger that passing sheep meet. It refers to the lane area, which therefore has to
            // be made first.
            Object& gate = scene.create(
                {.name = "Spawn area", .tag = kSpawnTag, .at = {laneX(lane), end * kSpawnY}});
            gate.add<Collider>({.form = Form::box(kSpawnArea), .trigger = true});
            gate.add<CheckSheep>({.lane = area});
        }
        // One band for each end, outside the lane loop. At 11 units wide it overlaps the nine
        // units of lanes by one on either side.
        scene.create({.name = "Finish", .tag = kFinishTag, .at = {0, end * kFinishY}})
            .add<Collider>(
                {.form = Form::box({kLanes * kLaneWidth + 2, kFinishHeight}), .trigger = true});
    }
    return lanes;
}

struct Strip {
    std::array<Ref<SheepIcon_SheepFight>, kShownKinds> icons;
    Ref<Sprite> bar;
    Ref<Label> score;
    Ref<Label> name;
};

/// A side's next sheep, its name and its score along its end of the screen, turned to its reader.
/// Black plays from the top end.
Strip addStrip(Object& hud, bool black) {
    const Colour side = black ? kBlackSide : kWhiteSide;
    const Colour ink = black ? kCream : kInk;
    const float reading = kit::readingAngle(black ? Side::Blue : Side::Red);
    // Everything below is placed in the strip's own frame, so turning the strip turns the whole
    // layout to its reader.
    Object& strip = hud.child({.name = black ? "Black strip" : "White strip",
                               .at = {0, (black ? 1 : -1) * kStripY},
                               .size = kStripSize,
                               .angle = reading});
    strip.add<Shape>({.colour = side, .radius = 44, .outline = kit::kOutline, .shadow = {0, -10}});
    Strip parts;
    // The first card sits 8 higher to make room for its loading bar. The bar's track ends 74 below
    // the card's middle, at -66 in the strip, which is still above the strip's lower edge at -75.
    constexpr std::array<Vec2, kShownKinds> kIconAt{Vec2{-438, 8}, Vec2{-318, 0}, Vec2{-222, 0}};
    constexpr std::array<float, kShownKinds> kIconSize{120, 88, 88};
    for (int i = 0; i < kShownKinds; ++i) {
        const auto at = static_cast<std::size_t>(i);
        Object& card =
            strip.child({.name = "Next sheep", .at = kIconAt[at], .size = Vec2{kIconSize[at]}});
        card.add<Shape>(
            {.colour = i == 0 ? kSun.lighter(0.3f) : kCream, .radius = 28, .outline = 6});
        // Each sheep faces the way it will walk, whoever reads the strip.
        Object& picture = card.child(
            {.size = Vec2{kIconSize[at] * 0.86f}, .angle = (black ? 180.0f : 0.0f) - reading});
        Sprite& icon = picture.add<Sprite>({.picture = kindPicture(0, !black)});
        // Stays empty for the second and third cards; only the first has a bar, and buildMatch
        // relies on it being there.
        Ref<Sprite> loading;
        if (i == 0) {
            Object& track = card.child(
                {.at = {0, -kIconSize[at] / 2 - 4}, .size = {kIconSize[at], 20}, .order = 1});
            track.add<Shape>({.colour = kInk, .radius = kRound});
            loading = track.child({.size = {kIconSize[at] - 8, 12}})
                          .add<Sprite>({.picture = painted("sheepfight/bar", kGreen)});
        }
        // Every kind is painted in the side's colour beforehand, in kind order, so the icon can
        // look a picture up by its kind.
        std::array<std::string, kKinds> pictures;
        for (int kind = 0; kind < kKinds; ++kind)
            pictures.at(static_cast<std::size_t>(kind)) = kindPicture(kind, !black);
        // Only the sheep that comes next fills as its side's wait runs out.
        parts.icons.at(at) = card.add<SheepIcon_SheepFight>({.LoadingBar = loading,
                                                             .sheeps = pictures,
                                                             .icon = icon,
                                                             .isActive = i == 0,
                                                             .isBlack = black});
    }
    parts.name = kit::text(
        strip, black ? "Black" : "White",
        {.at = {-140, 38}, .size = 40, .colour = ink, .align = Align::Left, .width = 300});
    // Reaches from 105 - 245 = -140 to 350, just short of the score badge, whose left edge is at
    // 428 - 62 = 366.
    Object& track = strip.child({.at = {105, -26}, .size = {490, 46}});
    track.add<Shape>({.colour = kInk.withAlpha(0.5f), .radius = kRound, .outline = 5});
    parts.bar = track.child({.size = {474, 30}})
                    .add<Sprite>({.picture = painted("sheepfight/bar",
                                                     black ? kBlackFleece.lighter(0.35f) : kSun)});
    Object& badge = strip.child({.name = "Score", .at = {428, 0}, .size = {124, 118}});
    badge.add<Shape>(
        {.colour = black ? kBlackFleece : kWhite, .radius = 36, .outline = kit::kOutline});
    constexpr Vec2 kScoreAt{0, 4};
    constexpr float kScoreSize = 70;
    // The text matches the manager's MAX_SCORE, so the strip reads correctly before the first
    // update. Change the two together.
    parts.score =
        kit::text(badge, "30", {.at = kScoreAt, .size = kScoreSize, .colour = ink, .width = 104});
    // The other end reads it too.
    kit::underline(badge, kScoreAt, kScoreSize, ink.withAlpha(0.5f));
    return parts;
}

void buildMatch(Scene& scene, bool twoPersons) {
    kit::seat({.blue = twoPersons});
    kit::backdrop(kGrass, kCameraSize);
    addField(scene);
    // Goes in before the parts that may ask for it, because Instance() makes a manager of its own
    // when it finds none in the scene.
    scene.add<GameManager_SheepFight>();
    addSoundHolder(scene, kSheepSoundTag, kBleat);
    addSoundHolder(scene, kCollideSoundTag, kHeadButt);
    addSoundHolder(scene, kScoredSoundTag, kScored);

    // Made before the icons, so that their first frames come after the first queue is shown.
    GameController_SheepFight& controller = scene.add<GameController_SheepFight>();
    controller.locaplayer = twoPersons;
    // The controller gets templates, not sheep: one for each kind and side, in the order of the
    // kinds table.
    for (int kind = 0; kind < kKinds; ++kind) {
        controller.whiteSheeps.at(static_cast<std::size_t>(kind)) = sheepOfKind(kind, true);
        controller.blackSheeps.at(static_cast<std::size_t>(kind)) = sheepOfKind(kind, false);
    }
    // The lanes need the controller at once, while the controller needs the starts that come with
    // the lanes, so it receives them afterwards.
    const Lanes lanes = addLanes(scene, controller, twoPersons);
    controller.wSpawnPositions = lanes.whiteStarts;
    controller.bSpawnPositions = lanes.blackStarts;

    Object& hud = addCanvas();
    const Strip white = addStrip(hud, false);
    const Strip black = addStrip(hud, true);
    // Both strips go into one array, white's first. With three icons shown, white has 0 to 2 and
    // black 3 to 5.
    for (int i = 0; i < kShownKinds; ++i) {
        const auto at = static_cast<std::size_t>(i);
        controller.icons.at(at) = white.icons.at(at);
        controller.icons.at(at + kShownKinds) = black.icons.at(at);
    }
    // Against the computer black's strip only shows the sheep it sends next, and it has no wait to
    // show.
    black.icons[0]->isActive = twoPersons;
    // The bar's parent is its dark track, so hiding the parent takes away both and leaves the card
    // with the sheep.
    black.icons[0]->LoadingBar->object().parent()->setActive(twoPersons);
    for (int i = 1; i < kShownKinds; ++i)
        black.icons.at(static_cast<std::size_t>(i))->object().setActive(twoPersons);

    scene.add<StartGameCountDown_SheepBattle>({.lane = lanes.areas});

    // One order below the result panels, so the rays shine from behind them.
    Object& rays = addCanvas("Rays", {.order = kit::kResultOrder - 1});
    rays.child({.size = {1900, 1900}}).add<Sprite>({.picture = painted("sheepfight/rays", kSun)});
    // The effect goes on the rays' picture, the canvas's first child, and not on the canvas, which
    // is what the screen receives as its game over panel.
    rays.childAt(0).add<EndGameEffect_SheepFight>();
    Object& resultSound = scene.create({.name = "Result sound"});
    auto& sound = resultSound.add<AudioSource>({.clip = &sounds::kWin, .playOnEnable = true});
    // Enabling the source is what plays it. It is switched off while the scene is still being
    // built, so the result sound waits until something enables it.
    sound.setEnabled(false);
    // The name labels are handed over only against the computer. With two persons the handles are
    // empty, and the strips keep the "White" and "Black" they were built with.
    auto& screenUI = scene.add<GameUI_SheepFight>(
        {.whiteBar = white.bar,
         .blackBar = black.bar,
         .wScore = white.score,
         .bScore = black.score,
         .localPlayer = twoPersons ? Ref<Label>() : white.name,
         .otherPlayer = twoPersons ? Ref<Label>() : black.name,
         .resetButton = kit::roundButton(hud, "Lobby", "sheepfight/restart", {}, {kEdgeX, 0}),
         .gameOverPanel = rays,
         .winText = kit::resultPanel({.text = "WHITE WINS", .colour = kWhiteSide}).panel,
         .loseText =
             kit::resultPanel({.text = "BLACK WINS", .colour = kBlackFleece.lighter(0.2f)}).panel,
         .controller = controller,
         .audioSource = sound});
    // The screen was built with the controller, so the link back can only be set now. The exit
    // button follows for a like reason: its handler is bound to the finished screen.
    controller.gameUI = screenUI;
    kit::exitButton(hud, {-kEdgeX, 0}, screenUI.handler(&GameUI_SheepFight::ExitGame));
    kit::countdown();
}

void buildLobby(Scene& scene) {
    scene.add<GameManager_SheepFight>();
    // On an object of its own, because this singleton outlives the lobby. Each return builds
    // another copy, and that copy destroys the object it is on, which must not carry anything
    // else.
    scene.create({.name = "SheepContract_SheepFight"})
        .add<SheepContract_SheepFight>({.from = "Guest"});
    // Added before the menus because the start action refers to it. The slider and label do not
    // exist yet and are filled in below, before anything can be pressed.
    auto& mode = scene.add<ModeSlection_SheepFight>();
    const kit::Menus menus = kit::menuWithLevels(
        kGame,
        {.howToPlay = "Tap a lane to send your sheep. Heavier sheep push harder.",
         .twoPlayers = [] { LobbyUI_SheepFight::LocalGame(kTwoPersonScene); },
         .back = [] { vantorel::scene().load(kHub); }},
        [&mode] {
            // The level is read when the game is started, not when the slider moves, and it has to
            // be stored before the lobby gives way to the match.
            mode.choose(mode.Modeselct->value());
            LobbyUI_SheepFight::LocalGame(kComputerScene);
        },
        kit::Level::Easy);
    mode.Modeselct = menus.slider;
    Object& pill =
        menus.levelPanel.child({.name = "Chosen level", .at = {0, 836}, .size = {300, 96}});
    pill.add<Shape>({.colour = kCream, .radius = kRound, .outline = 6});
    mode.modes = kit::text(pill, "", {.at = {0, 2}, .size = 44, .width = 260});

    // Given no action here; the lobby component receives the button at the end and has the methods
    // for it.
    Button& account =
        kit::roundButton(menus.modePanel, "Account", "sheepfight/account", {}, {432, 836});

    // Drawn one order above the menus and hidden or shown as a whole, since the lobby component
    // gets this canvas as its account panel.
    Object& accountCanvas = addCanvas("Account", {.order = kit::kMenuOrder + 1, .overBars = true});
    // Tall enough to hide the mode menu's buttons to their lower edge.
    Object& dialog = kit::dialog(accountCanvas, "Your sheep farm", {960, 1520}, {0, -50});
    // The way back to the hub stays open over the panel, also on the first visit.
    kit::roundButton(accountCanvas, "Back", "shell/back", [] { vantorel::scene().load(kHub); },
                     {-432, 836});
    kit::text(dialog, "Your farm's name and key stay on this device. Nothing is sent anywhere.",
              {.at = {0, 440}, .size = 40, .width = 820, .wrap = true});
    Label& address = kit::text(dialog, "Farm: Guest",
                               {.at = {-150, 250}, .size = 44, .align = Align::Left, .width = 400});
    // Brings the label to -400, where the balance label below also starts, so the two lines share
    // a left edge.
    address.object().setLocalPosition(Vec2{-400, 250});
    Button& copyName =
        kit::button(dialog, "Copy name", {},
                    {.at = {250, 250}, .size = {340, 120}, .colour = kCream, .textSize = 44});
    Label& balance = kit::text(dialog, "Balance: 2",
                               {.at = {-400, 100}, .size = 44, .align = Align::Left, .width = 400});

    Object& field = dialog.child({.name = "Key", .at = {-170, -80}, .size = {520, 120}});
    field.add<Shape>({.colour = kWhite, .radius = 30, .outline = 6});
    Label& keyText = kit::text(field, "", {.size = 48, .width = 460});
    // The input shows its text through the label made just before it, masked, with the placeholder
    // while nothing has been typed.
    auto& keyInput =
        field.add<TextField>({.label = keyText, .placeholder = "Your key", .masked = true});
    Button& copyKey =
        kit::button(dialog, "Copy key", {},
                    {.at = {285, -80}, .size = {300, 120}, .colour = kCream, .textSize = 44});
    Button& import =
        kit::button(dialog, "Use this key", {},
                    {.at = {0, -290}, .size = {760, 140}, .colour = kGreen, .textSize = 54});
    Button& create =
        kit::button(dialog, "New farm", {},
                    {.at = {0, -500}, .size = {760, 140}, .colour = kSun, .textSize = 54});
    // This notice and the two further down share one spot at -640, so no more than one of them
    // should be active at a time.
    Object& invalid =
        kit::text(dialog, "That key will not do.", {.at = {0, -640}, .size = 40, .colour = kRed})
            .object();
    // Closing only hides the canvas. The dialog and all the handles into it stay valid, and the
    // panel can be opened again.
    Object& cancel =
        kit::roundButton(dialog, "Close", "shell/close",
                         [&accountCanvas] { accountCanvas.setActive(false); }, {400, 630})
            .object();
    Object& waiting = kit::text(dialog, "One moment...", {.at = {0, -640}, .size = 40}).object();
    Object& shortOf = kit::text(dialog, "Not enough in the balance.",
                                {.at = {0, -640}, .size = 40, .colour = kRed})
                          .object();

    // The quit button was made inside the menu kit and is fetched by its name, so "Back" must stay
    // in step with the kit. The account panel's button of that name is on another canvas and is
    // not the one found here.
    scene.add<LobbyUI_SheepFight>({.address = address,
                                   .balance = balance,
                                   .switchAccountButton = account,
                                   .quitButton = menus.modePanel.find("Back")->get<Button>(),
                                   .importButton = import,
                                   .createAccButton = create,
                                   .copyAddressButton = copyName,
                                   .copyPrivButton = copyKey,
                                   .privateKeyInput = keyInput,
                                   .cancelSwitchAccBtn = cancel,
                                   .lobbyPanel = menus.modePanel,
                                   .inRoomPanel = menus.levelPanel,
                                   .invalidPrivateKey = invalid,
                                   .txConfirmPanel = waiting,
                                   .insufficientBalance = shortOf,
                                   .switchAccountPanel = accountCanvas});
}

} // namespace

// Only registers the builders. The two match lambdas differ in nothing but the flag, and they fill
// the scene handed to them as `built`, not the one used here for registering.
void defineScenes(Scene& scene) {
    scene.define(kGame.firstScene, buildLobby);
    scene.define(kComputerScene, [](Scene& built) { buildMatch(built, false); });
    scene.define(kTwoPersonScene, [](Scene& built) { buildMatch(built, true); });
}

} // namespace vantorel::sheepfight
