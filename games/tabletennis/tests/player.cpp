#include "tools/rig/player.h"

#include "games/tabletennis/ball.h"
#include "games/tabletennis/game.h"

namespace vantorel::tabletennis {
namespace {

/// Reads each ball after a person's reaction time, a little wrongly, winds up beside its path and
/// swings through it.
class TableTennisPlayer : public Player {
public:
    using Player::Player;

    void act() override {
        const auto* ball = scene().find<Ball_TableTenies>();
        if (!ball || !matchIsOn()) return;
        play(Side::Red, *ball);
        if (mode == Mode::Two) play(Side::Blue, *ball);
    }

private:
    // Everything is thought out as red, in units and frames; blue's table is turned half round.
    static constexpr Vec2 kReady{0, -6.6f};
    static constexpr float kHandSpeed = 0.3f;
    static constexpr float kSwingFrames = 4;
    /// How much further off a ball may be misread for each unit that it flies in a frame.
    static constexpr float kMisreading = 3;

    struct Stroke {
        bool serve = false;
        int thinkingFrames = 0;
        /// The y at which to meet the ball.
        float depth = 0;
        float misread = 0;
        /// The hand's move in each frame of the swing.
        Vec2 swing{};
        int framesSwung = 0;
    };
    struct Hand {
        Vec2 at = kReady;
        std::optional<Stroke> stroke;
    };

    void play(Side side, const Ball_TableTenies& ball) {
        const int finger = static_cast<int>(side);
        const float turn = -endOf(side);
        const Vec2 place = ball.object().position() * turn;
        const Vec2 flight = ball.object().get<Body>().velocity * clock().delta() * turn;

        Hand& hand = hands_[finger];
        if (ball.receiver() == side && kTable.grown(1).contains(place)) {
            if (!hand.stroke || hand.stroke->serve != ball.awaitsServe())
                hand.stroke = plan(ball.awaitsServe(), flight);
            carryOut(hand, place, flight);
        } else {
            hand.stroke.reset();
            hand.at = moveTowards(hand.at, kReady, kHandSpeed);
        }
        rig.touch(finger, camera().toScreen(hand.at * turn));
    }

    Stroke plan(bool serve, Vec2 flight) {
        return {.serve = serve,
                .thinkingFrames = serve ? dice.whole(30, 60) : dice.whole(12, 20),
                .depth = dice.real(-6, -2.5f),
                .misread =
                    serve ? 0 : dice.real(-1, 1) * (clumsiness_ + kMisreading * length(flight)),
                .swing = {dice.real(-0.55f, 0.55f), dice.real(0.15f, 0.5f)}};
    }

    static void carryOut(Hand& hand, Vec2 ball, Vec2 flight) {
        Stroke& stroke = *hand.stroke;
        if (--stroke.thinkingFrames > 0) return;
        const float framesLeft = flight.y < 0 ? (stroke.depth - ball.y) / flight.y : 0;
        const Vec2 meeting = ball + flight * std::max(framesLeft, 0.0f) + Vec2{stroke.misread, 0};
        const Vec2 windUp = meeting - stroke.swing * kSwingFrames - Vec2{0, kBladeRadius};
        const bool woundUp = distance(hand.at, windUp) < kHandSpeed;
        if (stroke.framesSwung == 0 && !(woundUp && framesLeft <= kSwingFrames)) {
            hand.at = moveTowards(hand.at, windUp, kHandSpeed);
            return;
        }
        hand.at += stroke.swing;
        if (++stroke.framesSwung > 2 * kSwingFrames) hand.stroke.reset();
    }

    /// How far off even a slow ball may be misread. Each seed is a different person.
    const float clumsiness_ = dice.real(0.6f, 1.3f);
    std::array<Hand, 2> hands_;
};

const Enlisted<TableTennisPlayer> kScript({.game = kGame.name, .waitsFor = "red's serve"});

} // namespace
} // namespace vantorel::tabletennis
