/*
 * Takes a frog's shot from a tap or the computer's call through to the score. Each request passes
 * through a start method that looks at that side's readiness flag; the shot clears the flag,
 * stretches and shrinks the object, and sets it again at the end, so requests made during a shot
 * are dropped, not queued. What the tongue touches meanwhile arrives as trigger events, which
 * change the scores and lives held by the shared match and leave a fading object behind.
 */
#include "games/frog/tongue.h"

namespace vantorel::frog {
namespace {

constexpr Vec2 kOut{1, 1};
constexpr Vec2 kIn{1, 0};
constexpr float kExtendSeconds = 0.1f;
// Longer than the blend, so the tongue holds still once it is out: 0.1 s growing, 0.1 s held, then
// the 0.1 s rest. With the retraction and the last rest, a shot takes about 0.7 s.
constexpr float kExtendLasts = 0.2f;
constexpr float kRetractSeconds = 0.2f;
constexpr float kRetractLasts = 0.3f;
constexpr double kRestSeconds = 0.1;
constexpr float kFadeSeconds = 1;

/// The computer's delay before it shoots at what it saw, by level.
struct Reaction {
    float soonest;
    float latest;
};
constexpr std::array kReactions{Reaction{1, 3}, Reaction{0, 2}, Reaction{0, 0.5f}};

} // namespace

void Frog_Tongue::onCreate() {
    sprite = object().get<Sprite>();
    object().setScale(kIn);
    frog->setActive(false);
}

void Frog_Tongue::StartRedFrogTongue() {
    if (redTongue) start(RedFrogTongue());
}

void Frog_Tongue::StartBlueFrogTongue() {
    if (bluetongue) start(FrogTongue());
}

Routine Frog_Tongue::RedFrogTongue() { co_await shoot(&Frog_Tongue::redTongue); }

Routine Frog_Tongue::FrogTongue() { co_await shoot(&Frog_Tongue::bluetongue); }

Routine Frog_Tongue::shoot(bool Frog_Tongue::*readiness) {
    this->*readiness = false;
    sprite->picture = random().pick(tongueSprites);
    as_Slurp->playOnce(*clip_Slurp);
    frog->setActive(true);
    co_await stretch(kOut, kExtendSeconds, kExtendLasts);
    co_await seconds(kRestSeconds);
    co_await stretch(kIn, kRetractSeconds, kRetractLasts);
    co_await seconds(kRestSeconds);
    frog->setActive(false);
    this->*readiness = true;
}

Routine Frog_Tongue::stretch(Vec2 end, float blendSeconds, float lastsSeconds) {
    const Vec2 from = object().scale();
    for (float t = 0; t < lastsSeconds; t += clock().delta()) {
        // The blend starts from the scale found on entry. On the way out, at t = 0.05 of a 0.1 s
        // blend, y is 0.5.
        object().setScale(from + (end - from) * std::clamp(t / blendSeconds, 0.0f, 1.0f));
        co_await nextFrame();
    }
    // A long frame can end the loop before the blend is complete, so the end scale is set
    // outright.
    object().setScale(end);
}

void Frog_Tongue::onTriggerEnter(Collider& other) {
    Object& touched = other.object();
    if (touched.tag == kFlyTag) eat(touched);
    if (touched.tag == kSharpTag) prick(other);
}

void Frog_Tongue::eat(Object& fly) {
    // Both tongues may meet a fly in one step; only the first eats it.
    if (!fly.active()) return;
    flyPosition = fly.position3();
    fly.setActive(false);
    Frog_Gamemanager& match = *Frog_Gamemanager::Instance;
    ++match.fliesEaten;
    as_Correct->playOnce(*cRight);
    leave(deadFly, flyPosition);
    ++match.scoreOf(side());
}

void Frog_Tongue::prick(Collider& sharp) {
    as_Wrong->playOnce(*cWrong);
    collisonPosition = Vec3{sharp.nearest(object().position()), 0};
    // Two hazards between the match's checks leave a side at no lives, never fewer.
    int& life = Frog_Gamemanager::Instance->lifeOf(side());
    life = std::max(life - 1, 0);
    logInfo("{} life {}", side() == Side::Red ? "Red" : "Blue", life);
    leave(hitEffects, collisonPosition);
    // The count after the loss is the icon's index: going from 2 lives to 1 hides icon 1. The
    // clamp above keeps the index from going below 0.
    HelathImage.at(static_cast<std::size_t>(life))->setActive(false);
}

void Frog_Tongue::leave(const std::vector<Template>& templates, Vec2 at) {
    Object& left = scene().spawn(random().pick(templates), {.at = at, .angle = facing(side())});
    start(FadeAndDestroy(left));
}

Routine Frog_Tongue::FadeAndDestroy(Ref<Object> obj) {
    Sprite& faded = obj->get<Sprite>();
    const Colour colour = faded.colour;
    for (float t = 0; t < kFadeSeconds; t += clock().delta()) {
        // Scales the alpha the sprite began with, so one that starts at 0.5 is at 0.25 after half
        // a second.
        faded.colour = colour.withAlpha(colour.a * (1 - std::clamp(t / kFadeSeconds, 0.0f, 1.0f)));
        co_await nextFrame();
    }
    destroy(*obj);
}

void Frog_GetTouchPos::onPress(const Touch& /*touch*/) {
    const Frog_Gamemanager& match = *Frog_Gamemanager::Instance;
    if (!match.activeTouch) return;
    if (touchObj == Box::Red) {
        tongue->StartRedFrogTongue();
    } else if (!match.aiMode) {
        // Blue's taps count only when a person plays blue; otherwise Frog_BotZone shoots this
        // tongue.
        tongue->StartBlueFrogTongue();
    }
}

void Frog_BotZone::onTriggerEnter(Collider& other) {
    const Frog_Gamemanager& match = *Frog_Gamemanager::Instance;
    if (!match.activeGame || !match.aiMode) return;
    const Tag seen = other.object().tag;
    // The easy computer cannot tell a fly from a hazard.
    if (seen == kFlyTag || (seen == kSharpTag && match.difficulty == 0)) start(BotCall());
}

Routine Frog_BotZone::BotCall() {
    const int level = Frog_Gamemanager::Instance->difficulty;
    if (level < 0 || level >= std::ssize(kReactions)) co_return;
    const Reaction reaction = kReactions.at(static_cast<std::size_t>(level));
    // Every sighting waits out its own delay, so several calls may be pending at once. One that
    // ends while the tongue is out does nothing.
    co_await seconds(random().real(reaction.soonest, reaction.latest));
    tongue->StartBlueFrogTongue();
}

} // namespace vantorel::frog
