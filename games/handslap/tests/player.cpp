#include "tools/rig/player.h"

#include "games/handslap/game.h"
#include "games/handslap/match.h"

namespace vantorel::handslap {
namespace {

/// Each person slaps after a moment's thought, pulls away from a slap after a reaction time that
/// is not always quick enough, and now and then flinches at nothing.
class HandSlapPlayer : public Player {
public:
    using Player::Player;

    void act() override {
        const GManager* match = scene().find<GManager>();
        if (!match || !Timer_Counter::instance || !Timer_Counter::instance->GameStart) return;
        play(*match, Side::Red);
        if (mode == Mode::Two) play(*match, Side::Blue);
    }

private:
    static constexpr float kFlinchesASecond = 0.03f;
    /// Somewhat more often in time than not.
    static constexpr float kQuickest = 0.2f;
    static constexpr float kSlowest = 0.65f;
    static constexpr float kShortestThought = 0.3f;
    static constexpr float kLongestThought = 1.8f;
    static constexpr float kFingerSpread = 60;

    struct Seat {
        /// When it means to tap next, and what for: a slap, or a slap to pull away from.
        std::optional<double> tapAt;
        bool planned = false;
    };

    void play(const GManager& match, Side side) {
        const bool red = side == Side::Red;
        const PController2& hand = *(red ? match.player1 : match.player2);
        Seat& seat = seats_[red ? 0 : 1];
        const double now = clock().time();
        const bool idle = match.timer <= 0 && !match.hitInitiated && !match.saveInitiated;
        const bool slapped = match.hitInitiated && !match.saveInitiated;

        if (hand.isTurn ? idle : slapped) {
            if (!seat.planned) {
                seat.planned = true;
                seat.tapAt = now + (hand.isTurn ? dice.real(kShortestThought, kLongestThought)
                                                : dice.real(kQuickest, kSlowest));
            }
        } else {
            seat.planned = false;
            seat.tapAt.reset();
            if (!hand.isTurn && idle && dice.chance(kFlinchesASecond * clock().delta()))
                seat.tapAt = now;
        }
        if (!seat.tapAt || now < *seat.tapAt) return;
        seat.tapAt.reset();
        seat.planned = false;
        const int finger = red ? 0 : 1;
        rig.touch(finger, screenPoint(hand.object()) + dice.inDisc() * kFingerSpread);
        rig.lift(finger);
    }

    std::array<Seat, 2> seats_{};
};

const Enlisted<HandSlapPlayer> kScript({.game = kGame.name, .waitsFor = "red's first slap"});

} // namespace
} // namespace vantorel::handslap
