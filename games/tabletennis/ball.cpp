/*
 * Moves the ball by giving its body a velocity at each stroke, and judges the rally by its place
 * and scale. Every late frame picks one course: stopped while no match is on, falling once off the
 * table, climbing over the striker's half, dropping and bouncing over the receiver's. Reaching
 * floor scale gives the point, and after a pause the ball and paddles are laid out again.
 */
#include "games/tabletennis/ball.h"

#include "games/tabletennis/match.h"
#include "games/tabletennis/paddles.h"

namespace vantorel::tabletennis {
namespace {

/// Heights change by the frame, so the rate is one of the rules.
constexpr int kFrameRate = 60;

// Heights, as scales of the ball, and their changes in a frame.
constexpr float kFloorHeight = 0.5f;
constexpr float kTableHeight = 1;
constexpr float kPeakHeight = 1.5f;
constexpr Vec2 kClimb{0.025f, 0.01f};
constexpr Vec2 kDrop{-0.05f};
constexpr Vec2 kRebound{0.01f};
constexpr Vec2 kFall{-0.02f};

constexpr float kPowerPerUnit = 10;
constexpr float kLeastPower = 4;
constexpr float kMostPower = 7;
constexpr float kAimHalfWidth = 3.2f;
constexpr float kAimSpread = 1.75f;
constexpr float kBlueWidening = 1.25f;

constexpr double kServePause = 0.2;
constexpr double kEffectSeconds = 0.3;

/// Keeps a return on the table: the further out the ball is, the more it is steered inwards.
float aimFrom(Vec2 ball, float wanted) {
    // At x 1.6 and a distance of 5 from the net the limits are (-1 - 0.5) / 5 * 1.75 = -0.525 and
    // (1 - 0.5) / 5 * 1.75 = 0.175, so a wanted 0.4 becomes 0.175. Nearer the net they lie further
    // apart.
    const auto limit = [ball](float edge) {
        return (edge - ball.x / kAimHalfWidth) / std::abs(ball.y) * kAimSpread;
    };
    return std::clamp(wanted, limit(-1), limit(1));
}

} // namespace

void Ball_TableTenies::onCreate() {
    rb2d = object().get<Body>();
    audioSource = object().get<AudioSource>();
}

void Ball_TableTenies::onStart() {
    clock().frameRate = kFrameRate;
    for (const Side side : {Side::Red, Side::Blue}) {
        const Ref<Object> paddle = scene().findTagged(paddleTagOf(side));
        paddleStarts_.emplace_back(paddle->get<Body>(), paddle->position());
    }
}

void Ball_TableTenies::onLateFrame() {
    const Vec2 here = object().position();
    if (!matchIsOn()) {
        rb2d->velocity = {};
    } else if (!kTable.contains(here)) {
        fallToFloor();
    } else if (here.y * endOf(striker()) > 0) {
        climbToNet();
    } else {
        dropAndBounce();
    }
}

void Ball_TableTenies::climbToNet() {
    changeHeight(kClimb);
    alrdysizeincresed = false;
}

void Ball_TableTenies::dropAndBounce() {
    if (sizeincresing) {
        // The rise lasts only while the bounce still counts. A climb clears that flag but not this
        // one, so the first frame past the net turns a leftover rise into a drop.
        sizeincresing = alrdysizeincresed;
    } else if (object().scale().x <= kTableHeight) {
        sizeincresing = alrdysizeincresed = true;
        audioSource->playOnce(*wallTouch);
        EffectInstantiate();
    }
    changeHeight(sizeincresing ? kRebound : kDrop);
}

void Ball_TableTenies::changeHeight(Vec2 change) {
    // The lower clamp stops a drop exactly at table height, where the bounce test is met, and
    // lifts a ball laid out at floor scale back to 1.
    object().setScale(glm::clamp(object().scale() + change, kTableHeight, kPeakHeight));
    shadow->setLocalPosition(Vec2{object().scale().x - kTableHeight, 0});
}

void Ball_TableTenies::fallToFloor() {
    object().setScale(glm::clamp(object().scale() + kFall, kFloorHeight, kPeakHeight));
    // The scale stays at the floor until the reset, so the flag keeps later frames from giving the
    // point again.
    if (object().scale().x <= kFloorHeight && !pointGiven_) givePoint();
}

void Ball_TableTenies::givePoint() {
    pointGiven_ = true;
    rb2d->velocity = {};
    // With red as striker, a ball that bounced in blue's half scores for red, and one that left
    // without a bounce scores for blue.
    const Side scorer = std::exchange(alrdysizeincresed, false) ? striker() : receiver();
    GameManager_Air__TableTenies::instance->UpdateScore(scorer == Side::Red);
    start(WaitForReset());
}

Routine Ball_TableTenies::WaitForReset() {
    co_await seconds(kServePause);
    ResetPositions();
}

void Ball_TableTenies::ResetPositions() {
    pointGiven_ = false;
    rb2d->placeAtRest((playerredturn ? playerRedPosition : playerBluePosition)->position());
    object().get<Trail>().clear();
    for (const auto& [paddle, start] : paddleStarts_) paddle->placeAtRest(start);
}

void Ball_TableTenies::onTriggerEnter(Collider& other) {
    const Tag tag = other.object().tag;
    // The side that struck last is not the receiver, so a second touch by its paddle does nothing.
    if (tag == paddleTagOf(receiver()) && !pointGiven_) strike(receiver(), other.object());
    if (tag == kGoalTag) audioSource->playOnce(*goal);
}

void Ball_TableTenies::strike(Side side, Object& paddleObject) {
    playerredturn = side == Side::Red;
    // A ball reached beyond the table may never get back over it, and has yet to be good.
    alrdysizeincresed = false;
    audioSource->playOnce(*goal);
    EffectInstantiate();

    auto& paddle = paddleObject.get<Paddle>();
    const float aim = aimFrom(object().position(), paddle.direction.x);
    // A bat distance of 0.55 gives 5.5, while 0.2 is raised to 4 and 1 is cut to 7.
    const float power = std::clamp(paddle.batdistance * kPowerPerUnit, kLeastPower, kMostPower);
    const float widening = side == Side::Blue ? kBlueWidening : 1;
    rb2d->velocity = Vec2{aim * widening, -endOf(side)} * power * speed;
    paddle.forgetSwing();
}

void Ball_TableTenies::onContactEnter(const Contact& contact) {
    if (contact.other.object().tag != kWallTag) return;
    audioSource->playOnce(*wallTouch);
    rb2d->velocity.x += random().real(test1.x, test2.x);
}

void Ball_TableTenies::EffectInstantiate() {
    const Template& effect = random().whole(1, 2) == 1 ? col1 : col2;
    destroy(scene().spawn(effect, {.at = object().position()}), kEffectSeconds);
}

} // namespace vantorel::tabletennis
