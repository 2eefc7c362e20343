/*
 * Builds tokens and dice as objects with sprites, colliders, sounds and animators. A token
 * template is a function that dresses an object when it is run, while addDie builds its die at
 * once. Poses are functions of t, the progress through a state, and they hold references to the
 * parts they move, which belong to the same token or die. The animators are steered from outside
 * by the triggers and the "DiceNum" integer named here, so those strings must match what the
 * callers send.
 */
#include "games/ludo/pieces.h"

#include "games/common/dice.h"
#include "games/ludo/board.h"
#include "games/ludo/sounds.h"
#include "games/ludo/token.h"

namespace vantorel::ludo {
namespace {

// Works out at 1.1 pitches wide and 1.375 high.
constexpr Vec2 kTokenSize = Vec2{1, 1.25f} * (1.1f * kPitch);
/// The picture stands with its foot in the lower half of the square.
constexpr Vec2 kTokenStance{0, 0.2f * kPitch};
constexpr float kTokenSpeed = 2.6f;
/// What the counting areas see of a token.
constexpr float kFootRadius = 0.05f;
constexpr Vec2 kTouchSize{120 * kPixel};
/// Puts a selection ring under every token, and a token that is on the move over all the others.
constexpr int kOrderLift = 1000;
constexpr double kTrailSeconds = 0.7;

constexpr float kDieSize = 164;
constexpr float kDieTouchSize = 220;

Template trailTemplate(TokenType type) {
    // Only `type` is captured, and by value, because the template is run after this call has
    // returned.
    return [type](Object& mark) {
        mark.order = kTrailOrder;
        mark.setSize(Vec2{0.75f * kPitch});
        mark.add<Shape>({.colour = colourOf(type).darker(0.08f), .radius = kRound});
        // Squaring t keeps the mark strong at first and lets it go quickly at the end. Halfway
        // through, the scale is 0.7 and the opacity has gone only from 0.85 to about 0.64; at the
        // end they are 0.4 and 0.
        const auto fade = [&mark](float t) {
            mark.setScale(1 - 0.6f * t);
            mark.opacity = 0.85f * (1 - t * t);
        };
        mark.add<Animator>().state(
            {.name = "Fade",
             .seconds = kTrailSeconds,
             .pose = fade,
             .ended = mark.add<TokenTrail>().handler(&TokenTrail::AnimationDone)});
    };
}

/// While the token can be chosen, a ring turns round it and its `figure` bounces.
void addIndicator(Object& token, Object& figure) {
    Object& indicator = token.child({.name = "Indicator", .size = kTouchSize});
    Object& ring = indicator.child({.size = Vec2{1.55f * kPitch}, .order = -kOrderLift});
    ring.add<Sprite>({.picture = "ludo/ring"});
    // Undoes what `beckon` leaves in view. Without it, a token that stops in mid-bounce would keep
    // its ring and hang above its square.
    const auto rest = [&ring, &figure](float) {
        ring.setActive(false);
        figure.setLocalPosition(kTokenStance);
    };
    // t * (1 - t) is 0 at both ends and 0.25 in the middle, so the figure rises a quarter of a
    // pitch and the loop joins without a jump.
    const auto beckon = [&ring, &figure](float t) {
        ring.setActive(true);
        ring.setLocalAngle(-45 * t);
        figure.setLocalPosition(kTokenStance + Vec2{0, kPitch * t * (1 - t)});
    };
    indicator.add<Animator>()
        .state({.name = "Idle", .pose = rest})
        .state({.name = "Landed", .seconds = 0.5, .loops = true, .pose = beckon})
        .rule({.to = "Landed", .trigger = "Landed"})
        .rule({.to = "Idle", .trigger = "Idle"});
}

/// A sound when the token comes out, and stars too when it is captured or finishes.
void addEffects(Token& token) {
    auto& voice = token.object().add<AudioSource>();
    auto& order = token.object().add<PawnSortOrder>({.ordersPerUnit = 50});
    auto& stars = token.object()
                      .child({.order = kOrderLift})
                      .add<Particles>({.picture = "shell/star",
                                       .colours = {colourOf(token.type), kSun, kNight},
                                       .burst = 14,
                                       .seconds = 0.7f,
                                       .speed = 3.2f,
                                       .size = 0.26f,
                                       .spin = 300,
                                       .drag = 3.5f,
                                       .playOnEnable = false});
    // What is captured by reference are components of the token and its child, not locals that end
    // with this function.
    token.onStateChanged.connect(token, [&](TokenState, TokenState state) {
        // Waiting tokens are sorted 1000 lower, rather than the moving one higher.
        order.offset = token.IsAnimating() ? -kOrderLift : 0;
        if (state == TokenState::Unlocking) voice.playOnce(kUnlockSound);
        if (state != TokenState::ReturningHome && state != TokenState::Finish) return;
        voice.playOnce(state == TokenState::Finish ? sounds::kPoint : kCaptureSound);
        stars.play();
    });
}

/// The die shows a star until it is rolled, tumbles, and lands on "DiceNum".
void animateDie(Object& die, Sprite& face) {
    // Each pose sets picture, scale and angle together, so nothing carries over from the state
    // before, such as the tilt of a tumbling die.
    const auto show = [&face](std::string picture, float scale, float angle) {
        face.picture = std::move(picture);
        face.object().setScale(scale);
        face.object().setLocalAngle(angle);
    };
    const auto appear = [show](float t) {
        show(kUnrolledDie, lerp(0.6f, 1.0f, ease::outBack(t)), 0);
    };
    const auto tumble = [show](float t) {
        constexpr std::array kGlimpses{3, 6, 2, 4, 1, 5, 3, 2, 4};
        // With nine glimpses, t = 0.5 gives 4.5, cut to index 4, which is face 1. At t = 1 the
        // index would be 9, past the end, and the remainder below brings it back to 0.
        const auto glimpse = static_cast<std::size_t>(t * static_cast<float>(kGlimpses.size()));
        show(pictureOfFace(kGlimpses[glimpse % kGlimpses.size()]), 1 + 0.8f * t * (1 - t),
             -720 * ease::outSine(t));
    };
    auto& animator =
        die.add<Animator>()
            .state({.name = "Waiting", .seconds = 0.25, .pose = appear})
            .state({.name = "Rolling", .seconds = Dice_Ludo::kRollSeconds, .pose = tumble})
            .rule({.to = "Rolling", .trigger = "RollDice"});
    // One state for each face, named by its number: a DiceNum of 4 leads from "Rolling" to "4". A
    // number without a state of its own matches none of these rules.
    for (int number = 1; number <= kSix; ++number) {
        const auto land = [show, number](float t) {
            show(pictureOfFace(number), lerp(1.2f, 1.0f, ease::outQuad(t)), 0);
        };
        const std::string name = std::to_string(number);
        animator.state({.name = name, .seconds = 0.2, .pose = land})
            .rule({.from = "Rolling", .to = name, .integer = "DiceNum", .equals = number});
    }
}

} // namespace

Template tokenTemplate(TokenType type) {
    return [type](Object& token) {
        token.name = "Token";
        token.tag = nameOf(type);
        Object& figure = token.child({.at = kTokenStance, .size = kTokenSize});
        figure.add<Sprite>({.picture = painted("ludo/token", colourOf(type))});
        addIndicator(token, figure);
        // Small, so that a token counts only where its foot is. The wide collider below is the one
        // for fingers, and it is the one that Token receives as its selectionBox.
        token.add<Collider>({.form = Form::circle(kFootRadius), .trigger = true});
        addEffects(token.add<Token>(
            {.type = type,
             .jumpAudioClip = &kHopSound,
             .trail = trailTemplate(type),
             .moveForwardSpeed = kTokenSpeed,
             .selectionBox = token.add<Collider>(
                 {.form = Form::box(kTouchSize), .trigger = true, .touchable = true})}));
    };
}

Dice_Ludo& addDie(Object& parent, Vec2 at) {
    // The die starts inactive and its collider starts disabled. These are two separate switches,
    // and both must be on before it can be tapped.
    Object& die = parent.child({.name = "Die", .at = at, .active = false});
    animateDie(die, die.child({.size = Vec2{kDieSize}}).add<Sprite>());
    die.add<AudioSource>({.clip = &kRollSound});
    die.add<Collider>({.form = Form::box(Vec2{kDieTouchSize}), .trigger = true, .touchable = true})
        .setEnabled(false);

    Object& arrow = die.child(
        {.name = "Arrow", .at = {0, 122}, .size = {96, 96}, .angle = -90, .active = false});
    arrow.add<Sprite>({.picture = painted("ludo/arrow", kWhite)});
    // Bobs over 30 pixels, between the arrow's own place at 122 and 152.
    moveLocalYTo(arrow, 152, 0.35).ease(ease::inOutSine).pingPong();
    return die.add<Dice_Ludo>({.arrow = arrow});
}

} // namespace vantorel::ludo
