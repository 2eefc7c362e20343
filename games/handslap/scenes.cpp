#include "games/handslap/match.h"
#include "games/handslap/menus.h"
#include "games/handslap/sounds.h"

namespace vantorel::handslap {
namespace {

constexpr Vec2 kHandSize{4, 5.5f};
/// Where a finger counts as on the hand: its palm and fingers, not its sleeve.
constexpr Vec2 kTapArea{4.2f, 5.2f};
constexpr float kSleeveWidth = 1.6f;
/// Long enough to reach the edge of the screen from the far end of a slap.
constexpr float kSleeveLength = 14;
constexpr Vec2 kMatSize{10, 8.6f};

// How a hand moves, in its own units, turned to face the other hand, and in seconds.
/// A tap shows in its own frame: the hand starts its move this share of the way along.
constexpr float kStartle = 0.2f;
constexpr double kHitSeconds = 1.4;
/// The shares of the slap at which the hand is raised highest, lands, lifts off again, and is back
/// at rest.
constexpr float kRaised = 0.2f;
constexpr float kLands = 0.5f;
constexpr float kPressed = 0.58f;
constexpr float kBack = 0.9f;
constexpr float kRaiseBack = 0.5f;
constexpr float kRaiseLift = 0.25f;
/// From its place to the back of the other hand.
constexpr float kSlapReach = 9;
constexpr double kSaveSeconds = 1;
/// The shares of a dodge at which the hand is clear, and starts back.
constexpr float kClear = 0.12f;
constexpr float kReturns = 0.6f;
constexpr Vec2 kDodge{3.7f, -2.2f};
constexpr float kDodgeTurn = 25;
constexpr float kDodgeLift = 0.05f;
constexpr double kReadySeconds = 0.8;
constexpr float kReadyBob = 0.18f;
constexpr float kReadyLift = 0.04f;
constexpr double kWaitSeconds = 2.4;
constexpr float kWaitSway = 3;
/// The shadow falls this far, and again this far for each share of lift.
constexpr Vec2 kShadowDrop{0.12f, -0.2f};
constexpr float kShadowSpread = 6;
/// A raised hand's shadow grows by this share of its lift.
constexpr float kShadowSwell = 0.6f;

/// Beyond the fingertips.
constexpr Vec2 kChanceArrowAt{0, 3.7f};
constexpr float kChanceArrowSize = 1.3f;
constexpr float kChanceArrowBob = 0.25f;

// On the screen, in pixels.
constexpr Vec2 kScoreAt{-430, -230};
constexpr Vec2 kExitAt{-474, 0};
constexpr Vec2 kExchangeArrowAt{430, -230};
constexpr Vec2 kExchangeArrowSize{120, 120};

struct Level {
    float hitMin;
    float hitMax;
    float saveMin;
    float saveMax;
};
/// Every level sometimes pulls away in time and sometimes too late, but never so late that the
/// exchange is over, which would be a flinch.
constexpr std::array kLevels{Level{0.2f, 2.2f, 0.34f, 0.74f}, Level{0.1f, 1.6f, 0.28f, 0.6f},
                             Level{0, 1.0f, 0.24f, 0.56f}};

void buildModeMenu(Scene& scene) {
    scene.add<SceneManage>();
    kit::modeMenu(kGame, {.howToPlay = "Tap to slap, or to pull away. First to six.",
                          .twoPlayers = SceneManage::PvP,
                          .computer = SceneManage::VsAI,
                          .back = SceneManage::BactoGameSelection});
}

void buildLevelScreen(Scene& scene) {
    auto& menu = scene.add<AiDifficulty>();
    menu.slider = kit::levelScreen({.play = menu.handler(&AiDifficulty::StartButton),
                                    .back = AiDifficulty::BackButton})
                      .slider;
}

/// Springs out of the slapped hand, fades, and jolts the table.
class SlapPop : public Component {
public:
    void onStart() override {
        object().setScale(0.3f);
        scaleTo(object(), 1, kPopSeconds).ease(ease::outBack);
        fadeTo(object(), 0, kFadeSeconds).delay(kFadeAfter);
        shakePosition(camera().object(), kJolt, kJoltSeconds, kJoltVibrato);
    }

private:
    static constexpr double kPopSeconds = 0.16;
    static constexpr double kFadeAfter = 0.45;
    static constexpr double kFadeSeconds = 0.45;
    static constexpr Vec2 kJolt{0.14f, 0.14f};
    static constexpr double kJoltSeconds = 0.25;
    static constexpr int kJoltVibrato = 30;
};

Template slapEffect(const char* picture, Colour colour, float tilt) {
    return [=](Object& effect) {
        effect.setSize({3.8f, 3.8f});
        effect.setLocalAngle(tilt);
        effect.order = 8;
        effect.add<Sprite>({.picture = painted(picture, colour)});
        effect.child({.order = 1})
            .add<Particles>({.picture = "shell/star",
                             .colours = {kSun, kCream, kWhite, colour},
                             .burst = 12,
                             .seconds = 0.6f,
                             .speed = 9,
                             .radius = 0.6f,
                             .size = 0.5f,
                             .growth = 0.4f,
                             .spin = 300,
                             .drag = 3});
        effect.add<SlapPop>();
    };
}

/// The hand's pose: an offset from its place, a lift off the table (a share, which also swells
/// it), a tilt, and whether it lies over the other hand.
struct Pose {
    Vec2 offset{};
    float lift = 0;
    float angle = 0;
    bool over = false;
};

float between(float t, float from, float to) {
    return std::clamp((t - from) / (to - from), 0.f, 1.f);
}

Animator& animateHand(Object& hand, Object& picture, Object& shadow, AudioSource& voice) {
    const auto pose = [&picture, &shadow](const Pose& pose) {
        picture.setLocalPosition(pose.offset);
        picture.setScale(1 + pose.lift);
        picture.setLocalAngle(pose.angle);
        picture.order = pose.over ? 6 : 2;
        shadow.setLocalPosition(pose.offset + kShadowDrop * (1 + kShadowSpread * pose.lift));
        shadow.setScale(1 + kShadowSwell * pose.lift);
        shadow.setLocalAngle(pose.angle);
    };
    // Up and back, down hard on the other hand, a moment pressed there, and home.
    const auto slap = [pose](float t) {
        if (t < kRaised) {
            const float way = lerp(kStartle, 1.f, ease::outQuad(t / kRaised));
            return pose({.offset = {0, -kRaiseBack * way}, .lift = kRaiseLift * way, .over = true});
        }
        if (t < kLands) {
            const float way = ease::inQuad(between(t, kRaised, kLands));
            return pose({.offset = {0, lerp(-kRaiseBack, kSlapReach, way)},
                         .lift = kRaiseLift * (1 - way),
                         .over = true});
        }
        const float way = ease::inOutQuad(between(t, kPressed, kBack));
        pose({.offset = {0, kSlapReach * (1 - way)}, .over = true});
    };
    const auto dodge = [pose](float side) {
        return [pose, side](float t) {
            const float way = t < kClear ? lerp(kStartle, 1.f, ease::outQuad(t / kClear))
                                         : 1 - ease::inOutQuad(between(t, kReturns, 1));
            pose({.offset = kDodge * Vec2{side, 1} * way,
                  .lift = kDodgeLift * way,
                  .angle = kDodgeTurn * side * way});
        };
    };
    const auto ready = [pose](float t) {
        pose({.offset = {0, kReadyBob * std::sin(2 * kPi * t)}, .lift = kReadyLift});
    };
    const auto wait = [pose](float t) { pose({.angle = kWaitSway * std::sin(2 * kPi * t)}); };
    const auto sound = [&voice](const Sound& sound) {
        return [&voice, &sound] {
            voice.playOnce(sound);
            return std::vector<Tween>{};
        };
    };
    return hand.add<Animator>()
        .state({.name = "Idle", .pose = [pose](float) { pose({}); }})
        .state({.name = "Chance", .seconds = kReadySeconds, .loops = true, .pose = ready})
        .state({.name = "HeldBack", .seconds = kWaitSeconds, .loops = true, .pose = wait})
        .state({.name = "Hit",
                .seconds = kHitSeconds,
                .enter = sound(kSwingSound),
                .pose = slap,
                .next = "Chance"})
        .state({.name = "Save",
                .seconds = kSaveSeconds,
                .enter = sound(kPullSound),
                .pose = dodge(-1),
                .next = "HeldBack"})
        .state({.name = "Save2",
                .seconds = kSaveSeconds,
                .enter = sound(kPullSound),
                .pose = dodge(1),
                .next = "HeldBack"})
        .rule({.to = "Chance", .trigger = "chance"})
        .rule({.to = "HeldBack", .trigger = "heldBack"})
        .rule({.to = "Hit", .trigger = "hit"})
        .rule({.to = "Save", .trigger = "save"})
        .rule({.to = "Save2", .trigger = "save2"});
}

/// An arrow from the attacker's hand towards the other, that bobs while it shows.
Object& addChanceArrow(Object& hand) {
    Object& arrow = hand.child({.name = "Arrow", .at = kChanceArrowAt, .order = 1});
    Object& picture = arrow.child({.size = Vec2{kChanceArrowSize}});
    picture.add<Sprite>({.picture = painted("handslap/arrow", kSun)});
    moveLocalYTo(picture, kChanceArrowBob, kReadySeconds / 2).ease(ease::inOutSine).pingPong();
    return arrow;
}

/// A side's mat, and its hand on it. With `tappable` false no finger moves the hand.
PController2& addHand(Scene& scene, Side side, bool tappable) {
    const float end = endOf(side);
    Object& mat = scene.create(
        {.name = "Mat", .at = {0, (kMatSize.y / 2 + 0.5f) * end}, .size = kMatSize, .order = -2});
    mat.add<Shape>({.colour = colourOf(side).lighter(0.6f),
                    .radius = 0.7f,
                    .outline = 0.08f,
                    .shadow = {0, -0.14f}});
    mat.child({.size = kMatSize - 0.8f})
        .add<Sprite>({.picture = "shell/dot",
                      .colour = colourOf(side).withAlpha(0.3f),
                      .tile = {0.7f, 0.7f}});

    Object& hand = scene.create({.name = side == Side::Red ? "Red hand" : "Blue hand",
                                 .at = {0, kHandReach * end},
                                 .angle = facing(side)});
    hand.add<Body>({.motion = Motion::Kinematic});
    if (tappable) hand.add<Collider>({.form = Form::box(kTapArea), .trigger = true});

    Object& shadow = hand.child({.name = "Shadow", .size = kHandSize, .order = 1});
    shadow.add<Sprite>({.picture = "handslap/hand_shadow", .colour = kWhite.withAlpha(0.22f)});
    Object& picture = hand.child({.name = "Picture", .size = kHandSize, .order = 2});
    picture.add<Sprite>({.picture = painted("handslap/hand", colourOf(side))});
    picture
        .child({.at = {0, -kHandSize.y / 2 - kSleeveLength / 2 + 0.3f},
                .size = {kSleeveWidth, kSleeveLength},
                .order = -1})
        .add<Shape>({.colour = colourOf(side), .outline = 0.08f});

    animateHand(hand, picture, shadow, hand.add<AudioSource>());
    return hand.add<PController2>({.chanceArrow = addChanceArrow(hand)});
}

/// An arrow at the side of a mat, pointing at the other, that lights while a slap is on.
Sprite& addExchangeArrow(Object& hud, Side side, std::string picture) {
    return hud
        .child({.name = "Exchange",
                .at = {kExchangeArrowAt.x, -kExchangeArrowAt.y * endOf(side)},
                .size = kExchangeArrowSize,
                .angle = facing(side)})
        .add<Sprite>({.picture = std::move(picture)});
}

GManager& addMatch(Scene& scene, bool computer) {
    kit::seat({.blue = !computer});
    const Vec2 blueScoreAt{kScoreAt.x, -kScoreAt.y};
    const std::string unlit = painted("handslap/arrow", kNight.lighter(0.35f));
    kit::backdrop(kGame.colour);
    Object& hud = addCanvas();
    kit::countdown();
    scene.add<StartGameCountDown>();
    auto& match =
        scene.create({.name = "GManager"})
            .add<GManager>({.redScoreText = kit::scoreBadge(hud, Side::Red, kScoreAt),
                            .blueScoreText = kit::scoreBadge(hud, Side::Blue, blueScoreAt),
                            .redWinPanel = kit::winPanel(Side::Red, false).panel,
                            .blueWinPanel = kit::winPanel(Side::Blue, false).panel,
                            .redArrow = addExchangeArrow(hud, Side::Red, unlit),
                            .blueArrow = addExchangeArrow(hud, Side::Blue, unlit),
                            .lightSprite = painted("handslap/arrow", kSun),
                            .darkSprite = unlit,
                            .hitEffect1 = slapEffect("handslap/burst", kSun, 0),
                            .hitEffect2 = slapEffect("handslap/burst", kRed.lighter(0.3f), 15),
                            .hitEffect3 = slapEffect("handslap/puff", kCream, 0),
                            .hitEffect4 = slapEffect("handslap/puff", kSun, 20),
                            .player1 = addHand(scene, Side::Red, true),
                            .player2 = addHand(scene, Side::Blue, !computer),
                            .audioClip1 = &kSlapSound,
                            .audioClip2 = &kDodgeSound,
                            .audioClip3 = &sounds::kWhistle,
                            .audioClip4 = &sounds::kWin,
                            .isAI = computer});
    match.object().add<AudioSource>();
    kit::exitButton(hud, kExitAt, StartGameCountDown::ExitButton);
    return match;
}

void buildTwoPlayerMatch(Scene& scene) { addMatch(scene, false); }

// Blue's hand takes no taps against the computer: else red could make it flinch for free points.
template <std::size_t level>
void buildComputerMatch(Scene& scene) {
    GManager& match = addMatch(scene, true);
    match.aiHitTimeRangeMin = kLevels[level].hitMin;
    match.aiHitTimeRangeMax = kLevels[level].hitMax;
    match.aiSaveTimeRangeMin = kLevels[level].saveMin;
    match.aiSaveTimeRangeMax = kLevels[level].saveMax;
}

} // namespace

void defineScenes(Scene& scene) {
    scene.define(kGame.firstScene, buildModeMenu);
    scene.define(kLevelScene, buildLevelScreen);
    scene.define(kTwoPlayerScene, buildTwoPlayerMatch);
    scene.define(kComputerScenes[0], buildComputerMatch<0>);
    scene.define(kComputerScenes[1], buildComputerMatch<1>);
    scene.define(kComputerScenes[2], buildComputerMatch<2>);
}

} // namespace vantorel::handslap
