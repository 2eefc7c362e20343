/*
 * Builds the puck and decides what its contacts do. Mallets and walls alter its velocity, while a
 * goal's trigger starts a routine that slows the clock, reports the score and serves again. A puck
 * that meets the `PuckDestroyer` is replaced by a new one.
 */
#include "games/airhockey/puck.h"

#include "games/airhockey/match.h"
#include "games/airhockey/sounds.h"

namespace vantorel::airhockey {
namespace {

// Serves as both the clock's scale and the wait in scaled seconds: 0.001 / 0.001 makes one real
// second.
constexpr double kSlowMotion = 0.001;
constexpr double kHitEffectSeconds = 0.3;
constexpr float kDrag = 0.2f;
constexpr float kBounce = 0.88f;

Vec2 serveSpot(Side server) { return {0, 2 * endOf(server)}; }

// Captures by copy, because the template is run long after `picture` and `colour` have gone out of
// scope.
Template sparks(const std::string& picture, Colour colour) {
    return [=](Object& effect) {
        effect.order = 2;
        effect.add<Particles>({.picture = picture,
                               .colour = colour,
                               .burst = 8,
                               .seconds = kHitEffectSeconds,
                               .variety = 0.3f,
                               .speed = 7,
                               .size = 0.55f,
                               .spin = 300,
                               .drag = 4});
    };
}

} // namespace

void buildPuck(Object& puck) {
    puck.name = kPuckTag.name();
    puck.tag = kPuckTag;
    puck.setSize(Vec2{2.2f * kPuckRadius});
    puck.add<Trail>({.seconds = 0.22, .width = 1.7f * kPuckRadius, .colour = kSun.withAlpha(0.5f)});
    puck.add<Sprite>({.picture = "airhockey/puck"});
    puck.add<Body>({.drag = kDrag, .fixedRotation = true, .continuous = true});
    puck.add<Collider>({.form = Form::circle(kPuckRadius), .bounce = kBounce});
    puck.add<AudioSource>();
    // The sounds are held by pointer, so they must outlive each puck.
    puck.add<Puck>({.wallTouch = &kRimSound,
                    .goal = &kGoalSound,
                    .col1 = sparks("shell/star", kSun),
                    .col2 = sparks("shell/confetti", kGreen)});
}

void Puck::onCreate() {
    rb2d = object().get<Body>();
    audioSource = object().get<AudioSource>();
}

// Every hit nudges the puck a little up and to the right, so that no rally repeats for ever.
void Puck::onContactEnter(const Contact& contact) {
    const Vec2 deflection{random().real(0, RandomFactor), random().real(0, RandomFactor)};
    const Tag other = contact.other.object().tag;
    if (other == malletTagOf(Side::Red) || other == malletTagOf(Side::Blue)) {
        // Removed after the same time that its particles are given. No sound is played here, since
        // the mallet makes its own knock.
        destroy(scene().spawn(random().whole(1, 2) == 1 ? col1 : col2, {.at = object().position()}),
                kHitEffectSeconds);
        rb2d->velocity += deflection;
    } else if (other == kWallTag) {
        audioSource->playOnce(*wallTouch);
        rb2d->velocity += deflection;
    }
}

void Puck::onContactStay(const Contact& contact) {
    const float jostle = random().real(-RandomFactor, RandomFactor);
    if (contact.other.object().tag == kWallTag) rb2d->velocity.x += jostle;
}

void Puck::onTriggerEnter(Collider& other) {
    for (const Side scorer : {Side::Red, Side::Blue}) {
        // A goal's tag names the side that scores in it, not the side that defends it.
        if (other.object().tag != goalTagOf(scorer)) continue;
        audioSource->playOnce(*goal);
        start(celebrateGoal(scorer));
    }
}

// The table all but freezes for a second, then the side that conceded serves.
Routine Puck::celebrateGoal(Side scorer) {
    clock().scale = kSlowMotion;
    co_await seconds(kSlowMotion);
    clock().scale = 1;
    // The scale must be back at 1 by now: a winning goal starts the result's pause of 1.5 seconds,
    // which would last 1500 at the slow scale.
    GameManager_Air::instance->UpdateScore(scorer == Side::Red);
    rb2d->placeAtRest(serveSpot(opposite(scorer)));
    // Cleared after the move, or the trail could streak from the goal to the serving spot.
    object().get<Trail>().clear();
}

void PuckDestroyer::onTriggerEnter(Collider& other) {
    if (other.object().tag != kPuckTag) return;
    // This also empties the computer's reference to the puck, which makes it look up the new one.
    destroy(other.object());
    scene().spawn(puck, {.at = object().position()});
}

} // namespace vantorel::airhockey
