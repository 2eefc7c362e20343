/*
 * Builds the sixteen pool balls and handles what happens to a single one. addBalls places the cue
 * ball and the rack; contacts then arrive at onContactEnter, which sends the cue ball's to touch
 * for judging and has the others click. Judging reads and writes the match's shot record, so
 * Pool_GameManager::Instance must exist by then. A potted cue ball is switched off by WhiteBallPot
 * and goes back to its spot when it is next enabled.
 */
#include "games/pool/ball.h"

#include "games/pool/cue.h"
#include "games/pool/match.h"
#include "games/pool/sounds.h"

namespace vantorel::pool {
namespace {

/// Light enough that the short pull there is room for behind the cue spot still breaks the rack.
constexpr float kMass = 0.66f;
constexpr float kDrag = 0.8f;
constexpr float kBounce = 0.91f;
/// Both as squared speeds.
constexpr float kSlowestRoll = 0.01f;
constexpr float kSoftestClick = 1;
/// The power from which a shot shows where it lands.
constexpr float kHardShot = 5;

/// From the front ball backwards: red, blue, and the eight in the middle.
constexpr std::array<std::string_view, 5> kRack{"b", "rb", "b8r", "rbrb", "brrbr"};
/// All but touching: a looser rack soaks the break up, and hardly opens.
constexpr float kRackPitch = 2 * kBallRadius + 0.002f;

/// Keeps the light falling on a ball from one side, however the ball is turned.
class KeepUpright : public Component {
public:
    void onLateFrame() override { object().setAngle(0); }
};

Object& addBall(Scene& scene, BallColor color, Vec2 at) {
    // The ball's scale applies to its collider and children too, so dividing by it here leaves a
    // radius of kBallRadius in the world.
    constexpr float kRadius = kBallRadius / kBallScale;
    Object& ball = scene.create({.name = "Ball",
                                 .tag = kBallTag,
                                 .at = at,
                                 .scale = Vec2{kBallScale},
                                 .order = kBallOrder,
                                 .layer = kBallLayer});
    Object& face = ball.child({.size = Vec2{2.1f * kRadius}});
    face.add<Sprite>({.picture = pictureOf(color)});
    ball.add<Body>({.mass = kMass, .drag = kDrag, .fixedRotation = true, .continuous = true});
    ball.add<Collider>({.form = Form::circle(kRadius), .bounce = kBounce});
    ball.add<Pool_Ball>(color);
    if (color == BallColor::White) {
        face.add<KeepUpright>();
        // This spot hangs on the ball and not on the upright face, so it turns with the aim and
        // lies on the pointer's side.
        ball.child({.at = {0, 0.45f * kRadius}, .size = Vec2{0.36f * kRadius}})
            .add<Shape>({.colour = kRed, .radius = kRound});
    } else {
        // The cue ball needs no sound source: onContactEnter returns for it before asking for one.
        ball.add<AudioSource>({.clip = &kClickSound});
    }
    return ball;
}

} // namespace

bool Pool_Ball::moving() const {
    if (!object().active()) return false;
    const bool sinking = !object().get<Collider>().enabled();
    const Vec2 velocity = object().get<Body>().velocity;
    // The limit of 0.01 is a squared speed, so a ball slower than 0.1 units a second counts as
    // still.
    return sinking || dot(velocity, velocity) >= kSlowestRoll;
}

void Pool_Ball::WhiteBallPot() {
    whiteBallPot = true;
    object().setActive(false);
    // moving() reads a disabled collider as sinking, so it is turned on again here, ready for the
    // ball's return.
    object().get<Collider>().setEnabled(true);
}

void Pool_Ball::WhiteBallReset() {
    // onEnable comes through here even when nothing was potted; the flag makes that call do
    // nothing.
    if (!std::exchange(whiteBallPot, false)) return;
    object().setPosition(kCueSpot);
    object().setScale(kBallScale);
}

void Pool_Ball::onContactEnter(const Contact& contact) {
    const Object& other = contact.other.object();
    if (other.tag != kBallTag) return;
    if (color == BallColor::White) return touch(other.get<Pool_Ball>());
    hitVelocity = dot(contact.relativeVelocity, contact.relativeVelocity);
    if (hitVelocity > kSoftestClick) object().get<AudioSource>().play();
}

void Pool_Ball::touch(const Pool_Ball& other) {
    Pool_GameManager& match = *Pool_GameManager::Instance;
    Shot& shot = match.shot;
    if (shot.isFoul) return;
    // The exchange comes last, so a soft touch does not use up the shot's one effect. The foul
    // check follows, so a hard hit on a wrong ball shows it too.
    if (shot.hitBallCalled && snooker->finalHitValue >= kHardShot &&
        !std::exchange(shot.hasTriggeredHitEffect, true)) {
        showHitEffect(other.object().position());
    }
    if (!match.mayStrike(other)) return match.Foul();
    if (shot.canFoul) shot.safe = true;
}

void Pool_Ball::showHitEffect(Vec2 target) {
    const Vec2 way = normalized(target - object().position());
    scene().spawn(random().pick(hitEffect),
                  {.at = object().position() + way, .angle = angleOf(way) - 90});
}

std::string pictureOf(BallColor color) {
    if (color == BallColor::Black) return "pool/eight";
    if (color == BallColor::White) return painted("pool/ball", kCream);
    return painted("pool/ball", color == BallColor::Red ? kRed : kBlue);
}

std::vector<Ref<Object>> addBalls(Scene& scene) {
    std::vector<Ref<Object>> balls{addBall(scene, BallColor::White, kCueSpot)};
    Vec2 rowStart = kRackSpot;
    for (const std::string_view row : kRack) {
        Vec2 at = rowStart;
        for (const char mark : row) {
            const BallColor color = mark == 'r'   ? BallColor::Red
                                    : mark == 'b' ? BallColor::Blue
                                                  : BallColor::Black;
            balls.emplace_back(addBall(scene, color, at));
            at.x += kRackPitch;
        }
        // Half a pitch left and a row up, which keeps neighbours in adjoining rows one pitch
        // apart. The third row starts a full pitch left, so its middle ball, the eight, lies
        // straight above the front one.
        rowStart += direction(120) * kRackPitch;
    }
    return balls;
}

} // namespace vantorel::pool
